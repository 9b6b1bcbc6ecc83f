/*
 * A page with a menu button and one entry, which sends "sponsorDetail" with a fixed sponsorId,
 * passed as the text "1" and not as a number.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen SponsorHomeContentView: Sponsors.
class SponsorHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SponsorHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sponsors"), parent)
    {
        addMenuButton();
        addSend(QStringLiteral("First sponsor"), QStringLiteral("sponsorDetail"), {{QStringLiteral("sponsorId"), QStringLiteral("1")}});
    }
};
