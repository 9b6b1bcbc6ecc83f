#pragma once

#include <QQuickItem>
#include <QVariantMap>

#include <functional>
#include <optional>

class MediaComponentGadget;

// The stage-wide article and video cards of the athlete pages, built one way
// for the pro profile and its media tabs.
namespace MediaCards {
// A news record's card: picture news_photo, caption news_title captionBottom
// stage units above the card's bottom, the badge at the top left badgeTop
// below the top; a tap calls onTap with news_id.
MediaComponentGadget *newsCard(const QVariantMap &news, double height, double captionBottom, QQuickItem *badge,
                               double badgeTop, std::function<void(const QVariant &)> onTap);
// A video record's card with the play icon and the date badge 28 units from
// the top; a tap plays the video in the frame's viewer.
// `cardId` and `date` replace the card's id (video_id) and its analytics date
// (video_date) when given.
MediaComponentGadget *videoCard(const QVariantMap &video, double height, const std::optional<QVariant> &cardId = {},
                                const std::optional<QString> &date = {});
// The standard date badge of a record's date (null: "NULL" and "0").
QQuickItem *dateBox(const QVariant &date);
// The media tabs' own badge: the month over the day on "leftPanel"; a record
// without a date shows no month and the day "0".
QQuickItem *newsBadge(const QVariant &date);
// Month and day of a record's date for the media tabs.
QVariantMap tabDate(const QVariant &date);
} // namespace MediaCards
