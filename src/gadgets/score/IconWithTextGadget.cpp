/*
 * Places a fixed-size logo in the middle of a block and up to four texts around it. create()
 * stores the inputs, takes over the texts and sets their default distances; initialize() makes the
 * logo when the block enters a window, or earlier if it is called directly. From then on layout()
 * recomputes the positions whenever a text changes size, a picture arrives or a distance is set.
 * It moves items but never resizes the texts, so it does not trigger itself.
 */
#include "gadgets/score/IconWithTextGadget.h"

#include "common/Units.h"
#include "gadgets/score/ShownSize.h"

namespace {

constexpr double LOGO_WIDTH = 300;
constexpr double LOGO_HEIGHT = 120;
constexpr double LOGO_TOP_PADDING = 20;

} // namespace

IconWithTextGadget::IconWithTextGadget(QQuickItem *parent)
    : QQuickItem(parent)
{}

// The unnamed text parameter has no effect. The height is used as given, while the width goes
// through units().
IconWithTextGadget *IconWithTextGadget::create(const QVariant &iconSource, QQuickItem *leftText, QQuickItem *rightText,
                                               QQuickItem *topText, QQuickItem *bottomText, double resultBoxHeight,
                                               const QString &, double resultBoxWidth)
{
    auto *block = new IconWithTextGadget;
    block->m_iconSource = iconSource;
    block->m_height = resultBoxHeight;
    block->m_widthUnits = resultBoxWidth;
    // The order must match the Slot enum, since slots index both this array and the placements.
    block->m_texts = {leftText, rightText, topText, bottomText};
    const double beside = units(1);
    const double apart = units(20);
    // A text's distance is set on its side that faces the logo: the left text is held by its right
    // side, the top text by its bottom. The other direction is centred with an offset of 0.
    block->m_placements[LeftText].right = beside;
    block->m_placements[LeftText].verticalCenter = 0;
    block->m_placements[RightText].left = beside;
    block->m_placements[RightText].verticalCenter = 0;
    block->m_placements[TopText].bottom = apart;
    block->m_placements[TopText].horizontalCenter = 0;
    block->m_placements[BottomText].top = apart;
    block->m_placements[BottomText].horizontalCenter = 0;
    for (QQuickItem *text : {leftText, rightText, topText, bottomText}) {
        if (text) {
            text->setParent(block);
            text->setParentItem(block);
        }
    }
    block->setSize({units(resultBoxWidth), resultBoxHeight});
    return block;
}

void IconWithTextGadget::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange && value.window)
        initialize();
    QQuickItem::itemChange(change, value);
}

// Safe to call repeatedly: the window change, the owner of the block and each set...TextLayout may
// all get here, and the first call does the work.
void IconWithTextGadget::initialize()
{
    if (m_built)
        return;
    m_built = true;
    setSize({units(m_widthUnits), m_height});

    m_logoArea = new QQuickItem(this);
    m_logo = new CacheableImageLoader;
    m_logo->setParent(m_logoArea);
    m_logo->setParentItem(m_logoArea);
    m_logo->setFillMode(ImageLoader::Stretch);
    // Should the picture complete during this call, before the signal is connected, the fitLogo()
    // and layout() calls below still place it.
    m_logo->loadSource(m_iconSource);
    // Whatever picture arrives, it is drawn at the logo's fixed size.
    connect(m_logo, &ImageLoader::complete, this, [this] {
        fitLogo();
        layout();
    });
    fitLogo();

    for (QQuickItem *text : m_texts) {
        if (!text)
            continue;
        connect(text, &QQuickItem::widthChanged, this, &IconWithTextGadget::layout);
        connect(text, &QQuickItem::heightChanged, this, &IconWithTextGadget::layout);
        connect(text, &QQuickItem::implicitWidthChanged, this, &IconWithTextGadget::layout);
        connect(text, &QQuickItem::implicitHeightChanged, this, &IconWithTextGadget::layout);
    }
    layout();
    // Sent last, so a listener finds the logo and the texts already in place.
    emit Initialized();
}

void IconWithTextGadget::fitLogo()
{
    // The area is 300 by 140 units, with the picture in its lower 120. Centring the area therefore
    // puts the picture itself 10 units below the block's middle.
    const QSizeF logo(units(LOGO_WIDTH), units(LOGO_HEIGHT));
    m_logoArea->setSize({logo.width(), logo.height() + units(LOGO_TOP_PADDING)});
    m_logo->setPosition({0, units(LOGO_TOP_PADDING)});
    m_logo->setSize(logo);
}

QRectF IconWithTextGadget::logoArea() const
{
    // Empty until the block is built.
    if (!m_logoArea)
        return {};
    return {m_logoArea->position(), m_logoArea->size()};
}

void IconWithTextGadget::layout()
{
    if (!m_built)
        return;
    // The logo is centred in the block.
    m_logoArea->setPosition({(width() - m_logoArea->width()) / 2, (height() - m_logoArea->height()) / 2});
    // In a block of 400 by 200 units the area starts at 50, 30 and ends at 350, 170. A left text
    // 30 wide goes to x = 50 - 1 - 30 = 19, a right text to 351, and a bottom text to y = 190.
    const QRectF logo = logoArea();
    for (int slot = 0; slot < 4; ++slot) {
        QQuickItem *text = m_texts[slot];
        if (!text)
            continue;
        const Placement &p = m_placements[slot];
        const QSizeF size = shownSize(text);
        // Each text's side that faces the logo is measured from the logo; the others from the block.
        const double leftFrom = slot == RightText ? logo.right() : 0;
        const double rightFrom = slot == LeftText ? logo.left() : width();
        const double topFrom = slot == BottomText ? logo.bottom() : 0;
        const double bottomFrom = slot == TopText ? logo.top() : height();
        // One distance per direction counts: left before right before horizontalCenter, and top
        // before bottom before verticalCenter. With none set, the text keeps its coordinate.
        double x = text->x();
        if (p.left)
            x = leftFrom + *p.left;
        else if (p.right)
            x = rightFrom - *p.right - size.width();
        else if (p.horizontalCenter)
            x = (width() - size.width()) / 2 + *p.horizontalCenter;
        double y = text->y();
        if (p.top)
            y = topFrom + *p.top;
        else if (p.bottom)
            y = bottomFrom - *p.bottom - size.height();
        else if (p.verticalCenter)
            y = (height() - size.height()) / 2 + *p.verticalCenter;
        text->setPosition({x, y});
    }
}

void IconWithTextGadget::setLayout(Slot slot, const QString &property, double value)
{
    // Builds the block if needed, so a distance can be set before it has a window and layout() has
    // a logo to measure from.
    initialize();
    if (!m_texts[slot])
        return;
    Placement &p = m_placements[slot];
    // Values set earlier are not cleared. "left" on the left text wins over its default "right",
    // but "horizontalCenter" there changes nothing while "right" is set. An unknown name leaves
    // without a new layout.
    if (property == QLatin1String("top"))
        p.top = value;
    else if (property == QLatin1String("bottom"))
        p.bottom = value;
    else if (property == QLatin1String("left"))
        p.left = value;
    else if (property == QLatin1String("right"))
        p.right = value;
    else if (property == QLatin1String("horizontalCenter"))
        p.horizontalCenter = value;
    else if (property == QLatin1String("verticalCenter"))
        p.verticalCenter = value;
    else
        return;
    layout();
}

void IconWithTextGadget::setTopTextLayout(const QString &property, double value)
{
    setLayout(TopText, property, value);
}

void IconWithTextGadget::setBottomTextLayout(const QString &property, double value)
{
    setLayout(BottomText, property, value);
}

void IconWithTextGadget::setLeftTextLayout(const QString &property, double value)
{
    setLayout(LeftText, property, value);
}

void IconWithTextGadget::setRightTextLayout(const QString &property, double value)
{
    setLayout(RightText, property, value);
}
