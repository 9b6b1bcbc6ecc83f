/*
 * Turns news and video records into image cards that span the stage width, and builds the date
 * badges that sit on them. newsCard() takes its badge and tap handler from the caller, while
 * videoCard() makes its own badge through dateBox() and stores the video's address and type on the
 * card. The media tabs' badge goes through tabDate(), which settles what an undated record shows.
 * No state is kept between calls.
 */
#include "screens/roster/MediaCards.h"

#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/TextGadget.h"
#include "gadgets/layout/DateBox.h"
// The card header names its parts by forward declaration only.
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <cmath>

namespace {
constexpr double CARD_CAPTION_BOTTOM = 36;
constexpr double DATE_BOX_TOP = 28;

QString text(const QVariant &value)
{
    // Values that do not count as present become an empty string, so callers can pass on record
    // fields that may be missing.
    return Toolbelt::hasValue(value) ? Toolbelt::textForm(value) : QString();
}
} // namespace

QVariantMap MediaCards::tabDate(const QVariant &date)
{
    // Handled before formatting, so an undated record gives an empty month and the day "0" instead
    // of whatever the formatter makes of it.
    if (!Toolbelt::hasValue(date))
        return {{QStringLiteral("month"), QString()}, {QStringLiteral("date"), QStringLiteral("0")}};
    const QVariantMap parts = CommonFunctions().dateFormated(date);
    return {{QStringLiteral("month"), text(parts.value(QStringLiteral("month")))},
            {QStringLiteral("date"), text(parts.value(QStringLiteral("date")))}};
}

QQuickItem *MediaCards::dateBox(const QVariant &date)
{
    // Unlike tabDate(), this hands the date to the formatter even when it is missing.
    const QVariantMap parts = CommonFunctions().dateFormated(date);
    return DateBox::create(text(parts.value(QStringLiteral("date"))), text(parts.value(QStringLiteral("month"))));
}

QQuickItem *MediaCards::newsBadge(const QVariant &date)
{
    AssetImage *panel = CommonFunctions().GetIconAsImage(QStringLiteral("leftPanel"));
    panel->setObjectName(QStringLiteral("dateBadge"));
    const QVariantMap parts = tabDate(date);
    const quint32 colour = Constants::CONFIG_DATE_BOX_FONT_COLOR;
    // Month and day have separate font tags because they differ in face and size, 40 units for the
    // month and 64 for the day; the break puts the day below.
    const QString html =
        TextGadget::getTextWrappedInFontTag(parts.value(QStringLiteral("month")).toString(), FontNames::OPEN_SANS_LIGHT,
                                            std::round(units(40)), colour)
        + QStringLiteral("<br/>")
        + TextGadget::getTextWrappedInFontTag(parts.value(QStringLiteral("date")).toString(),
                                              FontNames::OPEN_SANS_REGULAR, std::round(units(64)), colour);
    // The text area takes the panel's size as it is at this moment, so the panel has to exist
    // first.
    TextGadget *label = TextGadget::create(html, panel->width(), panel->height(), FontNames::OPEN_SANS_REGULAR,
                                           units(64), colour, units(-20), QStringLiteral("center"),
                                           QStringLiteral("center"), QStringLiteral("middle"), units(-23));
    label->setObjectName(QStringLiteral("dateText"));
    // The QObject parent makes the panel delete the label with itself; the visual parent below is
    // what gets it drawn on the panel.
    label->setParent(panel);
    label->setParentItem(panel);
    return panel;
}

MediaComponentGadget *MediaCards::newsCard(const QVariantMap &news, double height, double captionBottom,
                                           QQuickItem *badge, double badgeTop,
                                           std::function<void(const QVariant &)> onTap)
{
    // The badge and the handler go in through the options, which are moved into the card's
    // constructor; neither variable should be read after that.
    MediaCardOptions options;
    options.leftTopIcon = badge;
    options.listener = std::move(onTap);
    auto *card = new MediaComponentGadget(
        MediaComponentGadget::MEDIA_COMPONENT_TYPE_IMAGE, news.value(QStringLiteral("news_id")),
        text(news.value(QStringLiteral("news_photo"))), text(news.value(QStringLiteral("news_title"))),
        Constants::STAGE_WIDTH, height, std::move(options));
    card->setObjectName(QStringLiteral("newsCard"));
    // captionBottom and badgeTop are used as given, so callers convert design units with units()
    // beforehand.
    card->setCaptionLayout(QStringLiteral("bottom"), captionBottom);
    card->setLeftTopLayout(QStringLiteral("top"), badgeTop);
    return card;
}

MediaComponentGadget *MediaCards::videoCard(const QVariantMap &video, double height,
                                            const std::optional<QVariant> &cardId, const std::optional<QString> &date)
{
    const CommonFunctions cf;
    const QVariant url = video.value(QStringLiteral("video_url"));
    const QVariant type = video.value(QStringLiteral("video_type"));
    MediaCardOptions options;
    options.leftTopIcon = dateBox(video.value(QStringLiteral("video_date")));
    options.showPlay = true;
    // An id that is passed in wins even if it holds a null QVariant, because value_or() looks only
    // at whether the optional is set. video_id is used when the argument is left out.
    auto *card = new MediaComponentGadget(
        MediaComponentGadget::MEDIA_COMPONENT_TYPE_IMAGE, cardId.value_or(video.value(QStringLiteral("video_id"))),
        cf.getVideoCover(url, cf.getVideoPlayer(type), video.value(QStringLiteral("video_cover"))),
        text(video.value(QStringLiteral("video_title"))), Constants::STAGE_WIDTH, height, std::move(options));
    card->setObjectName(QStringLiteral("videoCard"));
    // Address, type and the "video" marker travel with the card, as no tap handler is set in the
    // options here.
    card->setData(text(url));
    card->setDataType(QStringLiteral("video"));
    card->setVideoType(text(type));
    // The same rule as for the id: a date given as an empty string still replaces video_date. The
    // visible badge always comes from video_date.
    card->setDate(date.value_or(text(video.value(QStringLiteral("video_date")))));
    card->setCaptionLayout(QStringLiteral("bottom"), units(CARD_CAPTION_BOTTOM));
    card->setLeftTopLayout(QStringLiteral("top"), units(DATE_BOX_TOP));
    return card;
}
