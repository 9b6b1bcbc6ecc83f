/*
 * Builds a centred row of toggle buttons over a list of shared filter objects. Button i belongs to
 * filter i throughout, so neither list may be reordered or shortened alone. A tap changes the
 * filter first, then the button is redrawn from it and the change is signalled; code that alters
 * the filters elsewhere has to call updateFilters() to bring the buttons back in step.
 */
#include "screens/schedule/ScheduleFilterSelectionBar.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"

namespace {
bool notched()
{
    // The Max model is excluded even when the general flag is set, so its icons keep their full
    // size.
    return (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR) && !Constants::IS_IPHONEXS_MAX;
}
} // namespace

ScheduleFilterSelectionBar::ScheduleFilterSelectionBar(const QList<ScheduleFilterVOPtr> &filters, QQuickItem *parent)
    : QQuickItem(parent)
    , m_filters(filters)
{
    build();
}

double ScheduleFilterSelectionBar::widthShare(int index, int count)
{
    // Three filters get 0.27, 0.46 and 0.27, which fill the stage exactly. With two, each gets
    // 0.27 and the row covers 0.54 of it.
    return count == 3 && index == 1 ? MIDDLE_SHARE : SIDE_SHARE;
}

QList<AppButton *> ScheduleFilterSelectionBar::buttons() const
{
    QList<AppButton *> out;
    for (const QPointer<AppButton> &button : m_buttons)
        out.append(button);
    return out;
}

void ScheduleFilterSelectionBar::build()
{
    const CommonFunctions common;
    m_background = BroltBackground::plain(Constants::STAGE_WIDTH, units(HEIGHT_UNITS),
                                          QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    m_background->setParent(this);
    m_background->setParentItem(this);
    const int count = int(m_filters.size());
    for (int i = 0; i < count; ++i) {
        // A null filter still gets a button, with an empty icon, so that the indices keep
        // matching.
        const QString icon = m_filters.at(i) ? m_filters.at(i)->icon() : QString();
        // A clear skin the button's share wide, so the whole share takes taps.
        BroltBackground *skin =
            BroltBackground::plain(Constants::STAGE_WIDTH * widthShare(i, count), units(HEIGHT_UNITS), Qt::transparent);
        AppButton *button = common.GenericTabBarToggleBtn(icon, 1, skin);
        button->setName(QString::number(i));
        button->setObjectName(QStringLiteral("filter") + QString::number(i));
        button->setIconTexture(icon, QColor::fromRgb(Constants::CONFIG_TAB_COLOR));
        if (notched()) {
            for (AssetImage *image : {button->icon(), button->selectedIcon()}) {
                // Scaled from the implicit width, so an icon 40 wide becomes 30.
                if (image)
                    image->setWidthKeepingAspect(image->implicitWidth() * NOTCHED_SCALE);
            }
        }
        button->setParent(this);
        button->setParentItem(this);
        connect(button, &AppButton::triggered, this, [this, i] { tapButton(i); });
        m_buttons.append(button);
    }
    // The buttons have to exist before they are placed and given their filters' states.
    layout();
    updateFilters();
}

void ScheduleFilterSelectionBar::layout()
{
    const double height = units(HEIGHT_UNITS);
    double total = 0;
    for (const QPointer<AppButton> &button : std::as_const(m_buttons))
        total += button->implicitWidth();
    // Centres the row: buttons 540 wide in total on a stage of 1000 start at x = 230.
    double x = (Constants::STAGE_WIDTH - total) / 2;
    for (const QPointer<AppButton> &button : std::as_const(m_buttons)) {
        button->setSize({button->implicitWidth(), button->implicitHeight()});
        button->setPosition({x, (height - button->height()) / 2});
        x += button->width();
    }
    setImplicitSize(Constants::STAGE_WIDTH, height);
    setSize({Constants::STAGE_WIDTH, height});
}

void ScheduleFilterSelectionBar::showState(int index)
{
    if (m_buttons.at(index) && m_filters.at(index))
        m_buttons.at(index)->setSelected(m_filters.at(index)->isSelected());
}

void ScheduleFilterSelectionBar::updateFilters()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        showState(i);
}

void ScheduleFilterSelectionBar::tapButton(int index)
{
    if (index < 0 || index >= m_filters.size() || !m_filters.at(index))
        return;
    const ScheduleFilterVOPtr &filter = m_filters.at(index);
    // Looks for another filter that is on, passing over null entries. If games is the only one on,
    // a tap on it returns here, with no redraw and no signal, so the schedule cannot end up with
    // all filters off.
    if (filter->isSelected()) {
        bool anotherOn = false;
        for (const ScheduleFilterVOPtr &other : std::as_const(m_filters))
            anotherOn = anotherOn || (other && other != filter && other->isSelected());
        if (!anotherOn)
            return;
    }
    // The signal comes last, because its receiver reads the new state from the shared filter.
    filter->setIsSelected(!filter->isSelected());
    showState(index);
    emit change(index);
}
