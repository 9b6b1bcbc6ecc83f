/*
 * Shows a back button and the sponsorId property; as a MEMBER property with a notifier, it emits
 * contentChanged when a write through the property system changes the value.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for a sponsor's page, handed `sponsorId`.
class SponsorDetailScreen : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sponsorId MEMBER m_sponsorId NOTIFY contentChanged)

public:
    explicit SponsorDetailScreen(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sponsor"), parent)
    {
        addBackButton(QStringLiteral("backBtnExt"));
        showProperties({QStringLiteral("sponsorId")});
    }

private:
    QString m_sponsorId;
};
