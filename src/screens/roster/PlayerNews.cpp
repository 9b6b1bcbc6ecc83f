/*
 * Shows an athlete's news as a list of cards, built once through PlayerMediaView. Each record
 * passes through MediaCards for its badge and card, and a tap hands the article's id to the
 * application frame.
 */
#include "screens/roster/PlayerNews.h"

#include "common/Units.h"
#include "constants/Constants.h"
// The card header names its parts by forward declaration only.
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "screens/roster/MediaCards.h"
#include "screens/roster/ProfileScroller.h"
#include "screens/roster/StudentData.h"

#include <QMetaObject>

PlayerNews::PlayerNews(const QVariant &news, QObject *host, QQuickItem *parent)
    : PlayerMediaView(PAGE_ID, news, host, parent, false)
{}

void PlayerNews::build()
{
    StudentData::showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + PAGE_ID);
    addCardList(
        list().toList(),
        [](const QVariantMap &news, int) {
            return MediaCards::newsCard(
                news, units(CARD_HEIGHT), 0, MediaCards::newsBadge(news.value(QStringLiteral("news_date"))),
                units(BADGE_TOP), [](const QVariant &id) {
                    // The frame is looked up at the time of the tap, not when the card is made;
                    // without one, the tap does nothing.
                    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
                        QMetaObject::invokeMethod(frame, "displayNewsDetailFromRoster", Q_ARG(QVariant, id));
                });
        },
        units(CARD_HEIGHT), units(CARD_GAP));
}
