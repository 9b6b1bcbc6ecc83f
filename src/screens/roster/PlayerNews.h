#pragma once

#include "screens/roster/PlayerMediaView.h"

// A pro athlete's articles, one card each; a tap opens the article over the
// media tabs (displayNewsDetailFromRoster), so that back returns to "News".
class PlayerNews : public PlayerMediaView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its articles and host")

public:
    static inline const QString PAGE_ID = QStringLiteral("player-news");
    static constexpr double CARD_HEIGHT = 580; // design units
    static constexpr double CARD_GAP = 30;
    static constexpr double BADGE_TOP = 40;

    PlayerNews(const QVariant &news, QObject *host, QQuickItem *parent = nullptr);

protected:
    void build() override;
};
