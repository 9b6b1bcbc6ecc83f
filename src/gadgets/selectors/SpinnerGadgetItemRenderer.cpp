/*
 * Draws one strip item as two labels with the same text lying over each other, and shows one of
 * them by opacity. Text, formats and highlight may be set before the labels exist: they are kept
 * in members, and realise() applies them when it makes the labels. After that, changes of size,
 * text, format or implicit height end in layoutLabels(), and changes of highlight in
 * setHighlighted().
 */
#include "gadgets/selectors/SpinnerGadgetItemRenderer.h"

#include "common/AppLabel.h"
#include "common/ViewFactory.h"
#include "gadgets/selectors/CustomSpinnerList.h"

#include <QScopedValueRollback>

#include <cmath>

namespace {

AppLabel *makeLabel(QQuickItem *parent)
{
    auto *label = ViewFactory::create<AppLabel>(QStringLiteral("common/AppLabelView.qml"), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

SpinnerGadgetItemRenderer::SpinnerGadgetItemRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
    connect(this, &QQuickItem::heightChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
}

void SpinnerGadgetItemRenderer::realise()
{
    // The two labels are made together, so the inactive one stands for both here and in the other
    // checks.
    if (m_inactiveLabel)
        return;
    m_inactiveLabel = makeLabel(this);
    m_inactiveLabel->setObjectName(QStringLiteral("inactiveLabel"));
    m_activeLabel = makeLabel(this);
    m_activeLabel->setObjectName(QStringLiteral("activeLabel"));
    m_inactiveLabel->setRenderer(m_inactiveFormat);
    m_activeLabel->setRenderer(m_activeFormat);
    // Width before text: a wrapped label is then laid out once.
    m_inactiveLabel->setWidth(width());
    m_activeLabel->setWidth(width());
    const QString label = m_item.value(QStringLiteral("label")).toString();
    m_inactiveLabel->setText(label);
    m_activeLabel->setText(label);
    showHighlight();
    layoutLabels();
    // Connected only after the first layout, so filling the labels above does not lay them out
    // again.
    connect(m_inactiveLabel, &QQuickItem::implicitHeightChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
    connect(m_activeLabel, &QQuickItem::implicitHeightChanged, this, &SpinnerGadgetItemRenderer::layoutLabels);
}

void SpinnerGadgetItemRenderer::setActiveLabelFormat(const TextRenderer &format)
{
    m_activeFormat = format;
    layoutLabels();
}

void SpinnerGadgetItemRenderer::setInactiveLabelFormat(const TextRenderer &format)
{
    m_inactiveFormat = format;
    layoutLabels();
}

void SpinnerGadgetItemRenderer::setItem(const QVariantMap &item)
{
    m_item = item;
    if (m_inactiveLabel) {
        const QString label = item.value(QStringLiteral("label")).toString();
        m_inactiveLabel->setText(label);
        m_activeLabel->setText(label);
    }
    // An item without `isSelected` turns the highlight off; an empty item leaves it as it was.
    if (!item.isEmpty())
        setHighlighted(item.value(QStringLiteral("isSelected")).toBool());
    layoutLabels();
}

void SpinnerGadgetItemRenderer::attach(SpinnerList *list)
{
    // A second connection to the same list would run checkHighlight twice for each signal.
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
    const bool changed = on != m_highlighted;
    m_highlighted = on;
    showHighlight();
    if (changed)
        emit highlightChanged();
}

void SpinnerGadgetItemRenderer::showHighlight()
{
    // The state is already in m_highlighted; realise() calls this again once there are labels.
    if (!m_inactiveLabel)
        return;
    // Every switch between the two labels is immediate.
    m_activeLabel->setOpacity(m_highlighted ? 1 : 0);
    m_inactiveLabel->setOpacity(m_highlighted ? 0 : 1);
}

void SpinnerGadgetItemRenderer::layoutLabels()
{
    // Setting width or renderer can change a label's implicit height, whose signal leads back
    // here; the flag stops that nested call.
    if (!m_inactiveLabel || m_layingOut)
        return;
    const QScopedValueRollback<bool> busy(m_layingOut, true);
    const std::pair<AppLabel *, TextRenderer> labels[] = {{m_inactiveLabel.data(), m_inactiveFormat},
                                                          {m_activeLabel.data(), m_activeFormat}};
    bool overflows = false;
    for (const auto &[label, format] : labels) {
        label->setWidth(width());
        // A long name wraps to more lines than the strip is high: it is drawn
        // smaller until it fits, and never below a readable size.
        TextRenderer fitted = format;
        // Starts from the full format each time, so a label that was shrunk grows again when the
        // item gets higher.
        label->setRenderer(fitted);
        while (height() > 0 && label->implicitHeight() > height() && fitted.fontSize > MIN_FONT_SIZE) {
            // Size 40 goes to 34, 28, 23 and so on. Rounding down makes each step smaller, and 10
            // gives 8.5, then 8, which is raised to 9 and ends the loop.
            fitted.fontSize = qMax(MIN_FONT_SIZE, std::floor(fitted.fontSize * 0.85));
            label->setRenderer(fitted);
        }
        overflows = overflows || label->implicitHeight() > height();
        // A label still too high gets a negative y and is cut equally at top and bottom.
        label->setY((height() - label->implicitHeight()) / 2);
    }
    // Whatever still does not fit stays inside the item.
    setClip(overflows);
}
