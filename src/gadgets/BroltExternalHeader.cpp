/*
 * Builds a header from a banner slot and, below it, a container with a background and a row of
 * items, and computes their places itself. create fills in the background, paddings and items,
 * then calls validate; later changes to the row data, the slot or a watched item's size end there
 * too. Each run starts from the stored settings and the items' current sizes, not from the
 * previous header height.
 */
#include "gadgets/BroltExternalHeader.h"

#include "common/AssetImage.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <cmath>

BroltExternalHeader::BroltExternalHeader(QQuickItem *parent)
    : BannerHeader(parent)
{
    m_backdrop = BroltBackground::plain(Constants::STAGE_WIDTH, 1, QColor::fromRgb(BACKDROP_COLOUR));
    m_backdrop->setObjectName(QStringLiteral("_adBackdrop"));
    m_backdrop->setParent(adGroup());
    m_backdrop->setParentItem(adGroup());
    m_backdrop->setZ(-1);
    m_container = new QQuickItem(this);
    m_container->setObjectName(QStringLiteral("_headerContainer"));
    m_itemsGroup = new QQuickItem(m_container);
    m_itemsGroup->setObjectName(QStringLiteral("itemsGroup"));
    setSlotShown(false);
}

BroltExternalHeader *BroltExternalHeader::create(QObject *owner, double bgWidth, double bgHeight, double bgColor,
                                                 bool isBgImage, const QString &bgImage, QQuickItem *leftItem,
                                                 QQuickItem *centerItem, QQuickItem *rightItem, double itemsGroupHeight,
                                                 double itemsGroupTopPadding, double leftItemPadding, double,
                                                 double rightItemPadding)
{
    auto *header = new BroltExternalHeader;
    header->setParent(owner);
    QQuickItem *background = nullptr;
    // A picture takes precedence over a colour, and a NaN colour without a picture means no
    // background at all. With the default arguments make turns the zero sizes into the stage's, so
    // the container becomes at least as high as the stage.
    if (isBgImage) {
        auto *picture = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), nullptr);
        picture->setTextureName(bgImage);
        picture->setStretch(true);
        picture->setSize({picture->implicitWidth(), picture->implicitHeight()});
        background = picture;
    } else if (!std::isnan(bgColor)) {
        background = BroltBackground::make(bgWidth, bgHeight, quint32(bgColor));
    }
    if (background) {
        background->setParent(header->m_container);
        background->setParentItem(header->m_container);
        background->setZ(-1);
        header->m_background = background;
        // The first height is kept because validate stretches the background to the container;
        // reading it back there would keep the header from getting lower again.
        header->m_bgHeight = itemHeight(background);
    }
    header->m_rowHeight = itemsGroupHeight;
    header->m_rowLayout = {{QStringLiteral("top"), itemsGroupTopPadding}};
    header->m_leftPadding = leftItemPadding;
    header->m_rightPadding = rightItemPadding;
    header->adopt(header->m_center, centerItem);
    header->adopt(header->m_left, leftItem);
    header->adopt(header->m_right, rightItem);
    header->validate();
    return header;
}

void BroltExternalHeader::adopt(QPointer<QQuickItem> &slot, QQuickItem *item)
{
    if (!item)
        return;
    slot = item;
    // An item that already has an owner keeps it, and only its place on the scene changes;
    // otherwise the row becomes its owner.
    if (!item->parent())
        item->setParent(m_itemsGroup);
    item->setParentItem(m_itemsGroup);
    watchGeometry(item);
}

void BroltExternalHeader::setItemGroupLayoutData(const QVariantMap &data)
{
    m_rowLayout = data;
    validate();
}

void BroltExternalHeader::validate()
{
    const double width = Constants::STAGE_WIDTH;
    // A hidden slot counts as height 0, which moves the container up to the top edge.
    const double adHeight = bannerSlotShown() ? adGroupContentHeight() : 0;
    adGroup()->setSize({width, adHeight});
    m_backdrop->setSize({width, adView() ? adHeight : 1});

    const double top = m_rowLayout.value(QStringLiteral("top")).toDouble();
    const double bgHeight = m_background ? m_bgHeight : 0;
    double rowHeight = m_rowHeight;
    const QVariant bottom = m_rowLayout.value(QStringLiteral("bottom"));
    // With a bottom distance the row fills what the background leaves: height 100, top 10 and
    // bottom 20 give 70, and the result is never below 0. Without a background height the fixed
    // row height stays.
    if (bottom.isValid() && bgHeight > 0)
        rowHeight = qMax(0.0, bgHeight - top - bottom.toDouble());
    m_itemsGroup->setPosition({0, top});
    m_itemsGroup->setSize({width, rowHeight});

    if (m_center) {
        const QVariantMap own = m_center->property("layoutData").toMap();
        if (Toolbelt::hasValue(m_center->property("layoutData"), true) && !own.isEmpty()) {
            const double cw = itemWidth(m_center), ch = itemHeight(m_center);
            double x = (width - cw) / 2, y = (rowHeight - ch) / 2;
            // On each axis left wins over right and top over bottom, and an axis with neither
            // stays centred. With a width of 1000, an item 200 wide and right 30, x is 770.
            if (own.contains(QStringLiteral("left")))
                x = own.value(QStringLiteral("left")).toDouble();
            else if (own.contains(QStringLiteral("right")))
                x = width - cw - own.value(QStringLiteral("right")).toDouble();
            if (own.contains(QStringLiteral("top")))
                y = own.value(QStringLiteral("top")).toDouble();
            else if (own.contains(QStringLiteral("bottom")))
                y = rowHeight - ch - own.value(QStringLiteral("bottom")).toDouble();
            m_center->setPosition({x, y});
        } else {
            m_center->setPosition({(width - itemWidth(m_center)) / 2, (rowHeight - itemHeight(m_center)) / 2});
        }
    }
    // The left and right paddings each serve twice, as the distance from the side and from the
    // row's top.
    if (m_left)
        m_left->setPosition({m_leftPadding, m_leftPadding});
    if (m_right)
        m_right->setPosition({width - m_rightPadding - itemWidth(m_right), m_rightPadding});

    // A row that reaches below the background enlarges the container: background 60, top 20 and
    // row 50 give 70, and the background is then stretched to 70.
    const double containerHeight = qMax(bgHeight, top + rowHeight);
    m_container->setPosition({0, adHeight});
    m_container->setSize({width, containerHeight});
    if (m_background)
        m_background->setSize({width, containerHeight});
    setSize({width, adHeight + containerHeight});
    setImplicitSize(width, adHeight + containerHeight);
}
