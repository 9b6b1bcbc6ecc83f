#include "gadgets/selectors/SpinnerGadgetItemRenderer.h"

#include "common/AppLabel.h"
#include "common/ViewFactory.h"
#include "gadgets/selectors/CustomSpinnerList.h"

namespace {

AppLabel *makeLabel(QQuickItem *parent)
{
    auto *label = ViewFactory::create<AppLabel>(QStringLiteral("common/AppLabelView.qml"));
    label->setParent(parent);
    label->setParentItem(parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

SpinnerGadgetItemRenderer::SpinnerGadgetItemRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_inactiveLabel = makeLabel(this);
    m_activeLabel = makeLabel(this);
    m_activeLabel->setOpacity(0);
    connect(this, &QQuickItem::widthChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
    connect(this, &QQuickItem::heightChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
    connect(m_inactiveLabel, &QQuickItem::implicitHeightChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
    connect(m_activeLabel, &QQuickItem::implicitHeightChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
}

void SpinnerGadgetItemRenderer::setActiveLabelFormat(const TextRenderer &format)
{
    m_activeLabel->setRenderer(format);
}

void SpinnerGadgetItemRenderer::setInactiveLabelFormat(const TextRenderer &format)
{
    m_inactiveLabel->setRenderer(format);
}

void SpinnerGadgetItemRenderer::setItem(const QVariantMap &item)
{
    m_item = item;
    const QString label = item.value(QStringLiteral("label")).toString();
    m_inactiveLabel->setText(label);
    m_activeLabel->setText(label);
    if (!item.isEmpty())
        setHighlighted(item.value(QStringLiteral("isSelected")).toBool());
    layoutLabels();
}

void SpinnerGadgetItemRenderer::attach(SpinnerList *list)
{
    if (list == m_list)
        return;
    detach();
    m_list = list;
    if (list) {
        connect(list, &SpinnerList::selectionChanged, this, &SpinnerGadgetItemRenderer::checkHighlight);
        connect(list, &SpinnerList::scrollCompleted, this, &SpinnerGadgetItemRenderer::checkHighlight);
    }
}

void SpinnerGadgetItemRenderer::detach()
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = nullptr;
}

void SpinnerGadgetItemRenderer::checkHighlight()
{
    if (!m_list || m_item.isEmpty())
        return;
    const QVariantMap selected = m_list->selectedItem();
    setHighlighted(!selected.isEmpty()
                   && SpinnerItems::sameId(m_item.value(QStringLiteral("id")), selected.value(QStringLiteral("id"))));
}

void SpinnerGadgetItemRenderer::highlight()
{
    setHighlighted(true);
}

void SpinnerGadgetItemRenderer::removeHighlight()
{
    setHighlighted(false);
}

void SpinnerGadgetItemRenderer::setHighlighted(bool on)
{
    // Every switch between the two labels is immediate.
    m_activeLabel->setOpacity(on ? 1 : 0);
    m_inactiveLabel->setOpacity(on ? 0 : 1);
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    emit highlightChanged();
}

void SpinnerGadgetItemRenderer::layoutLabels()
{
    for (AppLabel *label : {m_inactiveLabel.data(), m_activeLabel.data()}) {
        label->setWidth(width());
        label->setY((height() - label->implicitHeight()) / 2);
    }
}
