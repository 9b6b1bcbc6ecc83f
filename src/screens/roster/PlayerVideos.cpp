/*
 * Reports a screen view for the selected sport and level, then hands the video records to the base
 * class as a list of cards of equal height.
 */
#include "screens/roster/PlayerVideos.h"

#include "common/Units.h"
#include "constants/Constants.h"
// The card header names its parts by forward declaration only.
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "models/SportsLevelsModel.h"
#include "screens/roster/MediaCards.h"
#include "screens/roster/ProfileScroller.h"
#include "services/GoogleAnalyticsService.h"
#include "utils/getSportLevelNameFromID.h"

PlayerVideos::PlayerVideos(const QVariant &videos, QObject *host, QQuickItem *parent)
    : PlayerMediaView(PAGE_ID, videos, host, parent, false)
{}

void PlayerVideos::build()
{
    // Sent on each build, even for an empty list; the path ends in "/sports/", the sport,
    // "/Videos/", the level's name and a slash.
    GoogleAnalyticsService::getInstance().trackScreenView(
        Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
        + QStringLiteral("/Videos/") + getSportLevelNameFromID(SportsLevelsModel::getInstance().lastSelectedLevelID())
        + QLatin1Char('/'));
    // The card and the list are told the same height, so change both together.
    addCardList(
        list().toList(), [](const QVariantMap &video, int) { return MediaCards::videoCard(video, units(CARD_HEIGHT)); },
        units(CARD_HEIGHT), units(CARD_GAP));
}
