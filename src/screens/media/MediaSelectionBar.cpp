/*
 * Builds a row of three icon buttons and keeps track of which one is chosen. The constructor makes
 * one button per media type and gives it the type as its name, which is how the textures, tints
 * and lookups find it again. setSelectedButton stores the type and then redresses the buttons,
 * while layout centres each in its third of the width. A tap runs that setter before change is
 * emitted, so listeners already read the new selection.
 */
#include "screens/media/MediaSelectionBar.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"

namespace {
// The photo texture is also the fallback for a type that is neither album nor video.
QString textureOf(const QString &mediaType)
{
    if (mediaType == MediaSelectionBar::MEDIA_TYPE_ALBUM)
        return QStringLiteral("albums_btn");
    if (mediaType == MediaSelectionBar::MEDIA_TYPE_VIDEO)
        return QStringLiteral("videos_btn");
    return QStringLiteral("photos_btn");
}
} // namespace

MediaSelectionBar::MediaSelectionBar(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_background =
        BroltBackground::plain(Constants::STAGE_WIDTH, units(HEIGHT), QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    m_background->setParent(this);
    m_background->setParentItem(this);
    const CommonFunctions common;
    // This order fixes the places from left to right, because layout positions the buttons by
    // their index in m_buttons.
    for (const QString &type : {MEDIA_TYPE_PHOTO, MEDIA_TYPE_ALBUM, MEDIA_TYPE_VIDEO}) {
        AppButton *button = common.GenerateBtn({}, 1, nullptr, 0, {}, QStringLiteral("left"), {}, 24.048, 0xFFFFFF,
                                               QStringLiteral("left"), 1, 0, type);
        button->setObjectName(type);
        button->setParent(this);
        button->setParentItem(this);
        connect(button, &AppButton::triggered, this, [this, type] {
            setSelectedButton(type);
            emit change({{QStringLiteral("mediaType"), type}});
        });
        // A button's size can change after construction, for instance when its icon is set, and
        // its centred position depends on that size.
        connect(button, &QQuickItem::widthChanged, this, &MediaSelectionBar::layout);
        connect(button, &QQuickItem::heightChanged, this, &MediaSelectionBar::layout);
        m_buttons.append(button);
    }
    setSize({Constants::STAGE_WIDTH, units(HEIGHT)});
    connect(this, &QQuickItem::widthChanged, this, &MediaSelectionBar::layout);
    // m_selected already holds the photo type, but this call is what gives the buttons their icon
    // textures, tints and first layout.
    setSelectedButton(MEDIA_TYPE_PHOTO);
}

QList<AppButton *> MediaSelectionBar::buttons() const
{
    QList<AppButton *> out;
    for (const auto &button : m_buttons)
        out.append(button.data());
    return out;
}

AppButton *MediaSelectionBar::button(const QString &mediaType) const
{
    for (const auto &button : m_buttons) {
        if (button && button->name() == mediaType)
            return button;
    }
    return nullptr;
}

// The selected type falls back to pure red when APP_DATA has no school_color or holds null there.
QColor MediaSelectionBar::tintOf(const QString &mediaType) const
{
    if (mediaType == m_selected) {
        const QVariant colour = Constants::APP_DATA.value(QStringLiteral("school_color"));
        return QColor::fromRgb(colour.isValid() && !colour.isNull() ? CommonFunctions().ParseColorValue(colour)
                                                                    : 0xFF0000);
    }
    return QColor::fromRgb(IDLE_COLOR);
}

// There is no early return for an unchanged type, so selecting it again redraws the icons and
// emits the signal again.
void MediaSelectionBar::setSelectedButton(const QString &mediaType)
{
    m_selected = mediaType;
    for (const auto &button : m_buttons) {
        if (!button)
            continue;
        button->setIconTexture(textureOf(button->name()), tintOf(button->name()));
        // Only the icon shows, 75 units wide.
        if (AssetImage *icon = button->icon())
            icon->setWidthKeepingAspect(units(ICON_WIDTH));
    }
    layout();
    emit selectedButtonChanged();
}

// In a bar 600 wide a third is 200, so a button 75 wide at index 1 lands at x = 200 + 62.5 =
// 262.5. A button that is gone still counts in the division, so the others keep their places.
void MediaSelectionBar::layout()
{
    m_background->setSize({width(), units(HEIGHT)});
    const double third = width() / m_buttons.size();
    for (int i = 0; i < m_buttons.size(); ++i) {
        AppButton *button = m_buttons[i];
        if (!button)
            continue;
        button->setPosition({third * i + (third - button->width()) / 2, (units(HEIGHT) - button->height()) / 2});
    }
}
