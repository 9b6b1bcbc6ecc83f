/*
 * Offers three buttons that send their names and one news card. The card sends no name: it asks
 * the outer frame to open article 1 by the ordinary route, not the roster one.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for a pro athlete's profile.
class ProRoster : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProRoster(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Pro athlete"), parent)
    {
        addSend(QStringLiteral("Photos"), QStringLiteral("photosBtnProRoster"));
        addSend(QStringLiteral("News"), QStringLiteral("newsBtnProRoster"));
        addSend(QStringLiteral("Videos"), QStringLiteral("videoBtnProRoster"));
        addNewsCard(QStringLiteral("Latest news"));
    }
};
