/*
 * Holds the state of a push or toggle button and tells the view what to draw. Setters store a
 * value, rebuild what hangs on it and emit the matching signal; the drawn label is cached, while
 * font, colour and icon are worked out from the toggle and selected flags when read. The item
 * takes no mouse buttons itself: press() and tap() are called on it and become began and
 * triggered.
 */
#include "common/AppButton.h"

#include "common/ItemRelease.h"
#include "core/UncaughtErrors.h"

#include "common/AssetImage.h"
#include "common/HtmlSubset.h"

#include <QFontMetricsF>
#include <QTextDocument>

AppButton::AppButton(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // appearanceChanged is the notifier of currentFont, currentColor and currentIcon, so the
    // signals that can alter them are chained to it. Another input to those getters needs the same
    // chaining.
    connect(this, &AppButton::selectedChanged, this, &AppButton::appearanceChanged);
    connect(this, &AppButton::labelRendererChanged, this, &AppButton::appearanceChanged);
    connect(this, &AppButton::iconChanged, this, &AppButton::appearanceChanged);
}

void AppButton::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void AppButton::setBtnId(const QVariant &id)
{
    m_btnId = id;
    emit btnIdChanged();
}

void AppButton::setObj(const QVariant &obj)
{
    m_obj = obj;
    emit objChanged();
}

namespace {
// The new icon is a child of the button. An empty name releases the old icon and returns null,
// which leaves that icon slot empty.
AssetImage *replaceIcon(AppButton *owner, AssetImage *old, const QString &textureName, const QColor &tint)
{
    releaseLater(old);
    if (textureName.isEmpty())
        return nullptr;
    auto *image = new AssetImage(owner);
    image->setVisible(false); // the view shows it where the layout puts it
    image->setTextureName(textureName);
    image->setTint(tint);
    return image;
}
} // namespace

void AppButton::setIconTexture(const QString &textureName, const QColor &tint)
{
    m_icon = replaceIcon(this, m_icon, textureName, tint);
    emit iconChanged();
}

void AppButton::setSelectedIconTexture(const QString &textureName, const QColor &tint)
{
    m_selectedIcon = replaceIcon(this, m_selectedIcon, textureName, tint);
    emit iconChanged();
}

void AppButton::setSkin(QQuickItem *skin)
{
    if (skin == m_skin)
        return;
    // An old skin that has since been given another parent item is no longer the button's to
    // delete.
    if (m_skin && m_skin->parentItem() == this)
        m_skin->deleteLater();
    m_skin = skin;
    if (skin) {
        skin->setParentItem(this);
        skin->setParent(this);
        // A negative z puts the skin behind the button's own content.
        skin->setZ(-1);
        skin->setPosition({0, 0});
        connect(skin, &QQuickItem::widthChanged, this, &AppButton::fitToSkin);
        connect(skin, &QQuickItem::heightChanged, this, &AppButton::fitToSkin);
        connect(skin, &QQuickItem::implicitWidthChanged, this, &AppButton::fitToSkin);
        connect(skin, &QQuickItem::implicitHeightChanged, this, &AppButton::fitToSkin);
        fitToSkin();
    }
    emit skinChanged();
}

void AppButton::fitToSkin()
{
    if (!m_skin)
        return;
    // An explicit size wins over the implicit one: width 0 with implicit width 120 gives 120. The
    // setSize below can call this method again through widthChanged; that pass finds the same
    // numbers and ends there.
    const double w = m_skin->width() > 0 ? m_skin->width() : m_skin->implicitWidth();
    const double h = m_skin->height() > 0 ? m_skin->height() : m_skin->implicitHeight();
    m_skin->setSize({w, h});
    setImplicitSize(w, h);
}

void AppButton::setLabel(const QString &text)
{
    if (text == m_label)
        return;
    m_label = text;
    updateDrawnLabel();
    emit labelChanged();
}

void AppButton::setElideWidth(double width)
{
    if (width == m_elideWidth)
        return;
    m_elideWidth = width;
    updateDrawnLabel();
    emit labelChanged();
}

void AppButton::updateDrawnLabel()
{
    m_drawnLabel = HtmlSubset::drawnForm(m_label, m_renderer.fontSize);
    if (m_elideWidth <= 0)
        return;
    AssetImage *icon = currentIcon();
    // An icon beside the label uses up part of the width, one on top does not: elide width 300,
    // icon 40 and gap 20 leave 240 for the text.
    const double iconRoom = icon && m_iconPosition != QLatin1String("top") ? icon->width() + m_gap : 0;
    QFont font(currentFont());
    // QFont refuses a pixel size of zero or less.
    font.setPixelSize(qMax(1, qRound(m_renderer.fontSize)));
    QTextDocument doc;
    doc.setHtml(m_drawnLabel);
    // The cut is measured on the text without its tags, which take no room when drawn.
    const QString plain = doc.toPlainText();
    const QString cut = QFontMetricsF(font).elidedText(plain, Qt::ElideRight, qMax(1.0, m_elideWidth - iconRoom));
    // Drawn plain in the button's own font when cut: the ellipsis ends the whole title.
    if (cut != plain)
        m_drawnLabel = cut.toHtmlEscaped();
}

void AppButton::setLabelRenderer(const TextRenderer &renderer)
{
    // Font and size both feed the drawn label, so it is rebuilt before styledLabel's notifier,
    // labelChanged, goes out.
    m_renderer = renderer;
    updateDrawnLabel();
    emit labelRendererChanged();
    emit labelChanged();
}

void AppButton::setIconPosition(const QString &position)
{
    m_iconPosition = position.isEmpty() ? QStringLiteral("left") : position;
    emit layoutChanged();
}

void AppButton::setGap(double gap)
{
    m_gap = gap;
    emit layoutChanged();
}

void AppButton::setScaleWhenDown(double scale)
{
    m_scaleWhenDown = scale;
    emit layoutChanged();
}

void AppButton::setMinTouchSize(const QSizeF &size)
{
    m_minTouch = size;
    emit layoutChanged();
}

void AppButton::setLabelMaxWidth(double width)
{
    // qFuzzyCompare does not work against zero, the default here, so both sides are shifted by
    // one.
    if (qFuzzyCompare(width + 1, m_labelMaxWidth + 1))
        return;
    m_labelMaxWidth = qMax(0.0, width);
    emit layoutChanged();
}

void AppButton::setToggle(bool toggle)
{
    if (toggle == m_toggle)
        return;
    m_toggle = toggle;
    // Selection counts only while the button is a toggle, so this change also has to refresh the
    // current font, colour and icon.
    emit selectedChanged();
}

void AppButton::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

QString AppButton::currentFont() const
{
    if (m_toggle && m_selected && !m_renderer.selectedFont.isEmpty())
        return m_renderer.selectedFont;
    return m_renderer.family();
}

QColor AppButton::currentColor() const
{
    return m_toggle && m_selected ? m_renderer.selectedColor : m_renderer.color;
}

AssetImage *AppButton::currentIcon() const
{
    // Without a selected icon, a selected toggle goes on showing the normal one.
    if (m_toggle && m_selected && m_selectedIcon)
        return m_selectedIcon;
    return m_icon;
}

void AppButton::press()
{
    // Directly connected slots run during the emit, and so inside the guard call.
    UncaughtErrors::guard(QStringLiteral("AppButton::press"), [&] { emit began(); });
}

void AppButton::tap()
{
    UncaughtErrors::guard(QStringLiteral("AppButton::tap"), [&] { emit triggered(); });
}
