/*
 * Offers two buttons that differ in the name they send, "albumNameBtn" or "albumNameBtnPhotos";
 * both carry btnId 1 as extra data with the "buttonClicked" event.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen MediaHomeContentView: Media.
class MediaHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MediaHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Media"), parent)
    {
        addSend(QStringLiteral("Album"), QStringLiteral("albumNameBtn"), {{QStringLiteral("btnId"), 1}});
        addSend(QStringLiteral("Album photos"), QStringLiteral("albumNameBtnPhotos"), {{QStringLiteral("btnId"), 1}});
    }
};
