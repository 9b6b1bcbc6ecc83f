/*
 * Turns a header record into a row with a name button and a date label. The setters store their
 * value and call rebuild, which drops the old pair, makes a new one and hands over to place for
 * the positions. place runs again whenever either item changes size, since both are anchored by
 * their own width or height.
 */
#include "screens/media/AlbumHeading.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <QJSValue>

#include <utility>

namespace {
// Design units, scaled by units() where used. The two bottoms are measured upwards from the row's
// lower edge.
constexpr double SIDE = 66;
constexpr double BUTTON_BOTTOM = 25;
constexpr double DATE_BOTTOM = 12.5;
constexpr double DATE_HEIGHT = 50;
constexpr double FONT_SIZE = 40;
constexpr double ICON_GAP = 17;
} // namespace

AlbumHeading::AlbumHeading(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSize({Constants::STAGE_WIDTH, units(HEIGHT)});
}

QVariantMap AlbumHeading::headerOf(const QVariantMap &album)
{
    // The four keys are present even when the album lacks a value, so the record is never empty
    // and rebuild still makes both items for a nameless album.
    return {{QStringLiteral("albumName"), album.value(QStringLiteral("album_name"))},
            {QStringLiteral("albumDate"), album.value(QStringLiteral("album_date"))},
            {QStringLiteral("albumId"), album.value(QStringLiteral("album_id"))},
            {QStringLiteral("screen"), album.value(QStringLiteral("screen"))}};
}

void AlbumHeading::setHeader(const QVariant &value)
{
    // A value set from QML can arrive wrapped in a QJSValue; it is unwrapped here so that rebuild
    // can read it as a map. There is no comparison with the old record, so each assignment
    // rebuilds the row.
    m_header = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    rebuild();
    emit headerChanged();
}

void AlbumHeading::setButtonName(const QString &name)
{
    if (name == m_buttonName)
        return;
    m_buttonName = name;
    // The name is given to the button when it is generated, so a new name needs a new button.
    rebuild();
    emit headerChanged();
}

void AlbumHeading::setIconAlways(bool always)
{
    if (always == m_iconAlways)
        return;
    m_iconAlways = always;
    rebuild();
    emit headerChanged();
}

void AlbumHeading::rebuild()
{
    // The members are emptied as the old items are handed off, so a late size signal from one of
    // them finds nothing to move in place().
    releaseLater(std::exchange(m_button, nullptr));
    releaseLater(std::exchange(m_date, nullptr));
    setSize({Constants::STAGE_WIDTH, units(HEIGHT)});
    const QVariantMap header = m_header.toMap();
    // Without a record the row stays blank but keeps its full height.
    if (header.isEmpty())
        return;
    const CommonFunctions common;
    const QVariant name = header.value(QStringLiteral("albumName"));
    const bool named = Toolbelt::hasValue(name, true);
    // A nameless album with iconAlways off gets a button with neither arrow nor text.
    const QString icon = m_iconAlways || named ? QStringLiteral("arrowBtnHeader") : QString();
    m_button = common.GenerateBtn(
        icon, 1, nullptr, units(ICON_GAP), named ? Toolbelt::textForm(name) : QString(), QStringLiteral("right"),
        FontNames::OPEN_SANS_LIGHT, units(FONT_SIZE), Constants::CONFIG_HEADING_COLOR, QStringLiteral("left"), 1, 0,
        m_buttonName, {},
        {{QStringLiteral("albumId"), header.value(QStringLiteral("albumId"))},
         {QStringLiteral("obj"), QVariantMap{{QStringLiteral("screen"), header.value(QStringLiteral("screen"))}}}});
    m_button->setObjectName(QStringLiteral("albumButton"));
    m_button->setParent(this);
    m_button->setParentItem(this);
    // Notched phones other than the largest draw the arrow smaller.
    if (m_button->icon() && (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR) && !Constants::IS_IPHONEXS_MAX)
        m_button->icon()->setScale(0.65);

    // One line, right-aligned: a long date grows to the left rather than wrapping.
    const QVariant date = header.value(QStringLiteral("albumDate"));
    m_date = common.GenerateLabel(Toolbelt::hasValue(date) ? Toolbelt::textForm(date) : QString(),
                                  FontNames::OPEN_SANS_LIGHT, units(FONT_SIZE), Constants::CONFIG_HEADING_COLOR,
                                  QStringLiteral("right"));
    m_date->setObjectName(QStringLiteral("albumDate"));
    m_date->setParent(this);
    m_date->setParentItem(this);
    // Both positions depend on the items' sizes, so a text or icon that changes them later must
    // trigger a new placing.
    for (QQuickItem *item : {static_cast<QQuickItem *>(m_button.data()), static_cast<QQuickItem *>(m_date.data())}) {
        connect(item, &QQuickItem::widthChanged, this, &AlbumHeading::place);
        connect(item, &QQuickItem::heightChanged, this, &AlbumHeading::place);
    }
    place();
}

void AlbumHeading::place()
{
    // The button's lower edge is fixed, so a taller one grows upwards: at 60 units high it starts
    // at 130 - 25 - 60 = 45.
    if (m_button)
        m_button->setPosition({units(SIDE), height() - units(BUTTON_BOTTOM) - m_button->height()});
    if (m_date) {
        // The date is centred in a box 50 units high: the box starts at 130 - 12.5 - 50 = 67.5, so
        // a label 40 high sits at 72.5.
        const double boxTop = height() - units(DATE_BOTTOM) - units(DATE_HEIGHT);
        m_date->setPosition(
            {width() - units(SIDE) - qMax(m_date->width(), 0.0), boxTop + (units(DATE_HEIGHT) - m_date->height()) / 2});
    }
}
