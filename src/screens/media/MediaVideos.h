#pragma once

#include "screens/roster/PlayerMediaView.h"

// The Media tab's videos view: one card per video of albums.videos; a tap
// plays the video and logs the video's page name.
class MediaVideos : public PlayerMediaView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its videos and page")

public:
    static inline const QString PAGE_ID = QStringLiteral("media-videos");
    static constexpr double CARD_HEIGHT = 580; // design units
    static constexpr double CARD_GAP = 28;

    MediaVideos(const QVariant &videos, QObject *page, QQuickItem *parent = nullptr);

    // "2017-08-21" becomes "08/21/2017"; any other text stays as it is.
    static QString analyticsDate(const QVariant &videoDate);
    // After a card's tap: the page name of the first video with that id.
    void onVideoTapped(const QVariant &videoId) const;

protected:
    void build() override;
};
