/*
 * Holds one or two word-wrapped labels inside a group item and keeps them stacked as their text,
 * format, padding or width changes. create() only stores the settings; the labels are built by
 * initialize(), which runs on entering a window or on the first call that needs them. Later
 * changes go to the live labels, and layout() then places them in the group by the vertical
 * alignment. Most setters finish with validate(), which also matches the gadget's height to its
 * first label.
 */
#include "gadgets/TextGadget.h"

#include "common/AppLabel.h"
#include "common/ViewFactory.h"

#include <QLocale>
#include <cmath>

TextGadget::TextGadget(QQuickItem *parent)
    : QQuickItem(parent)
{}

TextGadget *TextGadget::create(const QString &text, double w, double h, const QString &fontName, double fontSize,
                               quint32 fontColor, double leading, const QString &align, const QString &hAlign,
                               const QString &vAlign, double paddingTop, double paddingBottom, double paddingRight,
                               double paddingLeft, const QVariantMap &secondLabel)
{
    auto *gadget = new TextGadget;
    gadget->m_text = text;
    gadget->m_w = w;
    gadget->m_h = h;
    gadget->m_format.font = fontName;
    gadget->m_format.fontSize = fontSize;
    // Only the low 24 bits count, so 0xFF336699 gives the opaque colour 0x336699.
    gadget->m_format.color = QColor::fromRgb(fontColor & 0xFFFFFF);
    gadget->m_format.leading = leading;
    gadget->m_format.alignment = align;
    gadget->m_hAlign = hAlign;
    gadget->m_vAlign = vAlign;
    gadget->m_padding = QMarginsF(paddingLeft, paddingTop, paddingRight, paddingBottom);
    gadget->m_secondLabel = secondLabel;
    // The width is known at once, but the height is set only by initialize(), since it depends on
    // the measured text.
    gadget->setWidth(w);
    return gadget;
}

// A string colour written as "0xFF0000" becomes "#FF0000", and one without an x as second
// character passes unchanged. Any other type is read as a number and padded to six hex digits, so
// 255 gives "#0000ff".
QString TextGadget::getTextWrappedInFontTag(const QString &text, const QString &fontName, double fontSize,
                                            const QVariant &fontColor)
{
    QString colour;
    if (fontColor.typeId() == QMetaType::QString) {
        colour = fontColor.toString();
        if (colour.size() > 1 && colour.at(1) == QLatin1Char('x')) {
            const qsizetype at = colour.indexOf(QLatin1String("0x"));
            if (at >= 0)
                colour.replace(at, 2, QStringLiteral("#"));
        }
    } else {
        colour = QStringLiteral("#%1").arg(fontColor.toULongLong() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    const QString size = QString::number(fontSize, 'g', QLocale::FloatingPointShortest);
    // The text is joined on after arg() has run, so a "%1" inside it stays as written. It is not
    // escaped either, so markup in it remains markup.
    return QStringLiteral("<font face=\"%1\" size=\"%2\" color=\"%3\">").arg(fontName, size, colour) + text
           + QStringLiteral("</font>");
}

void TextGadget::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The window is null when the item leaves a scene, so only entering one triggers the build.
    if (change == ItemSceneChange && value.window)
        initialize();
    QQuickItem::itemChange(change, value);
}

AppLabel *TextGadget::makeLabel(const QString &text, double fontSize)
{
    auto *label = ViewFactory::create<AppLabel>(QStringLiteral("common/AppLabelView.qml"), m_group);
    label->setWordWrap(true);
    label->setWidth(m_w);
    // Works on a copy, so the second label can have its own font size while m_format keeps the
    // first label's.
    TextRenderer format = m_format;
    format.fontSize = fontSize;
    label->setRenderer(format);
    label->setPadding(m_padding);
    label->setText(text);
    // Connected last, so height changes while the label is being set up do not start a layout.
    connect(label, &QQuickItem::implicitHeightChanged, this, &TextGadget::layout);
    return label;
}

void TextGadget::initialize()
{
    if (m_initialized)
        return;
    // Set before anything is built, so a nested call returns instead of making a second group.
    m_initialized = true;
    m_group = new QQuickItem(this);
    m_group->setSize({m_w, m_h});
    m_label = makeLabel(m_text, m_format.fontSize);
    if (!m_secondLabel.isEmpty()) {
        m_label2 = makeLabel(m_secondLabel.value(QStringLiteral("text")).toString(),
                             m_secondLabel.value(QStringLiteral("fontSize")).toDouble());
    }
    layout();
    // The gadget is as high as its first label; the group keeps its own height.
    setSize({m_w, m_label->implicitHeight()});
}

void TextGadget::layout()
{
    if (!m_label)
        return;
    // With a group 100 high and labels of 30 and 20, "middle" puts the first at 25 and the second
    // at 55, while "bottom" gives 50 and 80. Any other alignment starts at 0. Labels taller than
    // the group get a negative top under "middle" and "bottom".
    const double first = m_label->implicitHeight();
    const double total = first + (m_label2 ? m_label2->implicitHeight() : 0);
    double top = 0;
    if (m_vAlign == QLatin1String("middle"))
        top = (m_group->height() - total) / 2;
    else if (m_vAlign == QLatin1String("bottom"))
        top = m_group->height() - total;
    m_label->setPosition({0, top});
    if (m_label2)
        m_label2->setPosition({0, top + first});
}

void TextGadget::validate()
{
    initialize();
    layout();
    setHeight(m_label->implicitHeight());
}

QQuickItem *TextGadget::textLayoutGroup()
{
    initialize();
    return m_group;
}

AppLabel *TextGadget::labelText()
{
    initialize();
    return m_label;
}

AppLabel *TextGadget::labelText2()
{
    initialize();
    return m_label2;
}

void TextGadget::setText(const QString &text)
{
    initialize();
    m_label->setText(text);
    validate();
}

void TextGadget::set2ndText(const QString &text)
{
    initialize();
    if (m_label2)
        m_label2->setText(text);
    // validate() is not needed, because the second label has no part in the gadget's height.
    layout();
}

// Starts from the first label's own renderer and overwrites five fields, so the rest of it
// survives; the second label is left alone. Callers run initialize() first, as m_label is used
// without a check.
void TextGadget::applyFormat()
{
    TextRenderer format = m_label->renderer();
    format.font = m_format.font;
    format.fontSize = m_format.fontSize;
    format.color = m_format.color;
    format.leading = m_format.leading;
    format.alignment = m_format.alignment;
    m_label->setRenderer(format);
    validate();
}

void TextGadget::changeFontSize(double size)
{
    initialize();
    // Fractions are dropped, not rounded: 14.9 becomes 14.
    m_format.fontSize = std::trunc(size);
    applyFormat();
}

void TextGadget::changeTextAlign(const QString &alignment)
{
    initialize();
    m_format.alignment = alignment;
    applyFormat();
}

void TextGadget::setLabelHeight(double value)
{
    initialize();
    m_label->setFixedHeight(value);
    m_label->setHeight(value);
    validate();
}

void TextGadget::setTextPadding(const QString &name, double value)
{
    initialize();
    // Starts from the label's current padding, so the other three sides keep their values; an
    // unknown name changes none.
    QMarginsF p = m_label->padding();
    if (name == QLatin1String("paddingTop"))
        p.setTop(value);
    else if (name == QLatin1String("paddingBottom"))
        p.setBottom(value);
    else if (name == QLatin1String("paddingLeft"))
        p.setLeft(value);
    else if (name == QLatin1String("paddingRight"))
        p.setRight(value);
    m_label->setPadding(p);
    validate();
}

void TextGadget::updatePadding(double top, double bottom, double left, double right)
{
    initialize();
    // QMarginsF takes left, top, right, bottom, which is not the order of this method's
    // parameters.
    m_label->setPadding(QMarginsF(left, top, right, bottom));
    validate();
}

void TextGadget::updateWidth(double width)
{
    initialize();
    m_w = width;
    setWidth(width);
    m_group->setWidth(width);
    m_label->setWidth(width);
    if (m_label2)
        m_label2->setWidth(width);
    validate();
}
