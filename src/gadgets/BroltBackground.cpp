/*
 * Creates coloured rectangles from a QML view: plain takes size and colour as given, while make
 * applies its defaults first and then builds on plain.
 */
#include "gadgets/BroltBackground.h"

#include "common/ViewFactory.h"
#include "constants/Constants.h"

BroltBackground::BroltBackground(QQuickItem *parent)
    : QQuickItem(parent)
{}

BroltBackground *BroltBackground::plain(double w, double h, const QColor &color)
{
    auto *bg = ViewFactory::create<BroltBackground>(QStringLiteral("gadgets/BroltBackgroundView.qml"), nullptr);
    bg->setSize({w, h});
    bg->setColor(color);
    return bg;
}

BroltBackground *BroltBackground::make(double w, double h, quint32 c, double a)
{
    // Only the low 24 bits make the colour, so 0xFF112233 gives 0x112233; transparency comes from
    // the opacity alone.
    auto *bg = plain(w == 0 ? double(Constants::STAGE_WIDTH) : w, h == 0 ? double(Constants::STAGE_HEIGHT) : h,
                     QColor::fromRgb(c == 0xFFFFFF ? WHITE_STANDIN : (c & 0xFFFFFF)));
    bg->setOpacity(a);
    return bg;
}

void BroltBackground::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}
