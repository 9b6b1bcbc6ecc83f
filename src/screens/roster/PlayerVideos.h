#pragma once

#include "screens/roster/PlayerMediaView.h"

// A pro athlete's videos, one card each; a tap plays the video.
class PlayerVideos : public PlayerMediaView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its videos and host")

public:
    static inline const QString PAGE_ID = QStringLiteral("player-videos");
    static constexpr double CARD_HEIGHT = 540; // design units
    static constexpr double CARD_GAP = 28;

    PlayerVideos(const QVariant &videos, QObject *host, QQuickItem *parent = nullptr);

protected:
    void build() override;
};
