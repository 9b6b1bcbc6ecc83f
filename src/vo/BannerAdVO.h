/*
 * Holds one banner ad as plain values. The constructor and the setters take QVariant and convert
 * through Toolbelt::toInt() or Toolbelt::toText(), so the getters return a fixed type whatever
 * type came in.
 */
#pragma once

#include "tulk/toolbelt/Toolbelt.h"

#include <QString>
#include <QVariant>

// One banner ad of the rotation.
class BannerAdVO
{
public:
    // Every argument has a default, so an empty ad can be made and filled through the setters.
    // Being explicit, it keeps a lone QVariant from silently turning into an ad.
    explicit BannerAdVO(const QVariant &id = 0, const QVariant &banner = QStringLiteral(""), const QVariant &length = 0,
                        const QVariant &order = 0, const QVariant &title = QStringLiteral(""),
                        const QVariant &link = QStringLiteral(""), const QVariant &imageUrl = QStringLiteral(""))
        : m_id(Toolbelt::toInt(id))
        , m_banner(Toolbelt::toText(banner))
        , m_length(Toolbelt::toInt(length))
        , m_order(Toolbelt::toInt(order))
        , m_title(Toolbelt::toText(title))
        , m_link(Toolbelt::toText(link))
        , m_imageUrl(Toolbelt::toText(imageUrl))
    {}

    qint32 id() const { return m_id; }
    void setId(const QVariant &v) { m_id = Toolbelt::toInt(v); }
    QString banner() const { return m_banner; }
    void setBanner(const QVariant &v) { m_banner = Toolbelt::toText(v); }
    // Milliseconds the ad stays in the rotation.
    qint32 length() const { return m_length; }
    // Stores the converted number without a range check, so a user of the length has to cope with
    // 0, which is also the constructor's default.
    void setLength(const QVariant &v) { m_length = Toolbelt::toInt(v); }
    // Only stored here; the class does no sorting, so a list of ads has to be ordered by its
    // holder.
    qint32 order() const { return m_order; }
    void setOrder(const QVariant &v) { m_order = Toolbelt::toInt(v); }
    QString title() const { return m_title; }
    void setTitle(const QVariant &v) { m_title = Toolbelt::toText(v); }
    // "" or none: the ad is not tappable.
    QString link() const { return m_link; }
    void setLink(const QVariant &v) { m_link = Toolbelt::toText(v); }
    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QVariant &v) { m_imageUrl = Toolbelt::toText(v); }

private:
    qint32 m_id;
    QString m_banner;
    qint32 m_length;
    qint32 m_order;
    QString m_title;
    QString m_link;
    QString m_imageUrl;
};
