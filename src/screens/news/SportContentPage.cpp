/*
 * Provides the frame shared by pages with a level selector, a refresh indicator and a scrolling
 * column. layoutPage stacks these from the top and stores the scroll area's numbers, while
 * fillColumn and clearColumn change what the column holds. Changes to the area are announced
 * through scrollAreaChanged, the notify signal of all the scroll properties. A level pick travels
 * from the selector to the virtual levelPicked, which a page can override to prepare before
 * calling this version.
 */
#include "screens/news/SportContentPage.h"

#include "common/ItemRelease.h"
#include "constants/Constants.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "models/SportsLevelsModel.h"
#include "utils/getValidSportLevel.h"
#include "core/Logger.h"

namespace {
const Logger &log()
{
    static const Logger logger("SportContentPage");
    return logger;
}
} // namespace

// The column exists from construction on, so a host can be set before the page has any items.
SportContentPage::SportContentPage(Page page, QQuickItem *parent)
    : ContentScreen(std::move(page), parent)
{
    m_column = new QQuickItem(this);
    m_column->setObjectName(QStringLiteral("column"));
}

void SportContentPage::setScrollHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    // Only the visual parent changes here. Clearing the host brings the column back under the
    // page, and the next layoutPage places it again.
    m_host = host;
    // The host (a Flickable's content) draws the column; the page keeps owning it.
    m_column->setParentItem(host ? host : this);
    emit scrollAreaChanged();
}

QList<QQuickItem *> SportContentPage::columnItems() const
{
    return m_column ? m_column->childItems() : QList<QQuickItem *>();
}

QString SportContentPage::levelName()
{
    SportLevelVOPtr level = SportsLevelsModel::getInstance().lastSelectedLevel();
    return level ? getValidSportLevel(level)->levelName() : QString();
}

// Null entries in the model are skipped, and the last line puts the id into the text so that the
// failed lookup can be traced.
QString SportContentPage::levelNameById()
{
    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    const qint32 id = model.lastSelectedLevelID();
    for (const SportLevelVOPtr &level : model.data()) {
        if (level && level->levelId() == id)
            return level->levelName();
    }
    return QStringLiteral("unknown levelID, ID:") + QString::number(id);
}

// Qt looks the operation up by name at run time, so it must be invokable and its argument types
// must match those passed. A failed lookup is logged like a missing frame and gives false.
bool SportContentPage::callFrame(const char *operation, QGenericArgument a, QGenericArgument b)
{
    QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data();
    if (frame && QMetaObject::invokeMethod(frame, operation, a, b))
        return true;
    log().warn(QStringLiteral("The frame cannot {0}"), QString::fromLatin1(operation));
    return false;
}

// With a single level m_selector stays null, which the other methods check, and layoutPage then
// starts at the very top.
void SportContentPage::addLevelSelector()
{
    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    if (!model.hasMoreThanOneLevel())
        return;
    m_selector = new SportsLevelsGadget(this);
    m_selector->setObjectName(QStringLiteral("levelSelector"));
    m_selector->initialize();
    m_selector->setData(model.data());
    connect(m_selector, &SportsLevelsGadget::SPINNER_GADGET_PICK, this, [this] {
        if (!isDisposed() && m_selector)
            levelPicked(m_selector->spinnerGadget()->selectedIndex());
    });
}

void SportContentPage::syncLevelSelector()
{
    if (m_selector && m_selector->spinnerGadget())
        m_selector->spinnerGadget()->updateSelectedIndex(SportsLevelsModel::getInstance().lastSelectedLevelID(), true);
}

void SportContentPage::levelPicked(int index)
{
    onLevelPicked(index);
}

// columnItems returns a list of its own, so the loop does not walk the column's live child list
// while items are released.
void SportContentPage::clearColumn()
{
    for (QQuickItem *item : columnItems())
        releaseLater(item);
    m_contentHeight = 0;
    emit scrollAreaChanged();
}

// Two items 100 and 50 high with a gap of 10 go to y = 0 and 110. y ends at 170, and taking off
// the last gap gives a content height of 160. Items wider than the stage start at x = 0, and the
// column becomes the owner of them all.
void SportContentPage::fillColumn(const QList<QQuickItem *> &items, double gap)
{
    double y = 0;
    for (QQuickItem *item : items) {
        item->setParent(m_column);
        item->setParentItem(m_column);
        item->setX(qMax(0.0, (Constants::STAGE_WIDTH - item->width()) / 2));
        item->setY(y);
        y += item->height() + gap;
    }
    m_contentHeight = items.isEmpty() ? 0 : y - gap;
    m_column->setSize({Constants::STAGE_WIDTH, m_contentHeight});
    m_scrollShown = true;
    emit scrollAreaChanged();
}

// With a selector 80 high and an extraTop of 20, the indicator goes to 80 and the scroll area to
// 100. extraTop moves only the area, and a negative height is stored as 0.
void SportContentPage::layoutPage(double areaHeight, double extraTop)
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    double y = 0;
    if (m_selector) {
        m_selector->setPosition({0, 0});
        y = SportsLevelsGadget::HEIGHT();
    }
    if (PullToRefreshLayout *loader = pullToRefreshLoader()) {
        loader->setPosition({0, y});
        loader->setWidth(Constants::STAGE_WIDTH);
    }
    m_scrollTop = y + extraTop;
    m_scrollHeight = qMax(0.0, areaHeight);
    // Under a host the column's place belongs to the scrolling view, and setting scrollTop here as
    // well would shift it twice.
    if (!m_host)
        m_column->setPosition({0, m_scrollTop});
    emit scrollAreaChanged();
}

void SportContentPage::setScrollShown(bool shown)
{
    m_scrollShown = shown;
    emit scrollAreaChanged();
}
