/*
 * Shows a list of videos as cards and reports their use to two analytics services. build tracks
 * the screen view and hands the base class a function that makes the card for a record. Each
 * card's tap leads back to onVideoTapped, which looks the id up in the same list and logs the page
 * name found there.
 */
#include "screens/media/MediaVideos.h"

#include "common/Units.h"
#include "constants/Constants.h"
#include "models/SportsLevelsModel.h"
#include "screens/roster/MediaCards.h"
#include "screens/roster/ProfileScroller.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/getSportLevelNameFromID.h"
// The card header names its parts by forward declaration only.
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/media/MediaComponentGadget.h"

MediaVideos::MediaVideos(const QVariant &videos, QObject *page, QQuickItem *parent)
    : PlayerMediaView(PAGE_ID, videos, page, parent, false)
{}

// The text is only rearranged, not parsed as a date: three parts split at hyphens are reordered,
// while "2017/08/21" has a single part and comes back unchanged. A missing value gives an empty
// string.
QString MediaVideos::analyticsDate(const QVariant &videoDate)
{
    if (!Toolbelt::hasValue(videoDate))
        return {};
    const QString date = Toolbelt::textForm(videoDate);
    const QStringList parts = date.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return date;
    return parts.at(1) + QLatin1Char('/') + parts.at(2) + QLatin1Char('/') + parts.at(0);
}

// The search stops at the first match, and an id that is not in the list logs nothing.
void MediaVideos::onVideoTapped(const QVariant &videoId) const
{
    for (const QVariant &entry : list().toList()) {
        const QVariantMap video = entry.toMap();
        if (video.value(QStringLiteral("video_id")) == videoId) {
            AmplitudeAnalyticsService::getInstance().logScreenView(video.value(QStringLiteral("screen")).toString());
            return;
        }
    }
}

void MediaVideos::build()
{
    GoogleAnalyticsService::getInstance().trackScreenView(
        Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
        + QStringLiteral("/Video/") + getSportLevelNameFromID(SportsLevelsModel::getInstance().lastSelectedLevelID())
        + QLatin1Char('/'));
    addCardList(
        list().toList(),
        [this](const QVariantMap &video, int) {
            // The card is made with the same height that is passed to addCardList below, so change
            // both together.
            MediaComponentGadget *card =
                MediaCards::videoCard(video, units(CARD_HEIGHT), QVariant(QStringLiteral("1")),
                                      analyticsDate(video.value(QStringLiteral("video_date"))));
            // The handler captures its own copy of the id, because the record is only a reference
            // parameter of this function and the tap comes later.
            const QVariant id = video.value(QStringLiteral("video_id"));
            card->setOnImageTriggered([this, id](const QVariantList &) { onVideoTapped(id); });
            return card;
        },
        units(CARD_HEIGHT), units(CARD_GAP));
}
