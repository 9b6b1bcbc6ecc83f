/*
 * Turns each staff answer into list rows, and a selected row into the command that opens the
 * profile. A usable answer is stored whole in Constants::STAFF_LIST, which the pager works from,
 * and is then mapped record by record into the row model. The list's top follows the pull
 * indicator and its height follows the shared header, so layout() runs again when the indicator
 * changes state or the page's height changes.
 */
#include "screens/staff/StaffList.h"

#include "common/AppButtonFactory.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/Stage.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "renderers/ExtendedListRenderer.h"

// With CachedThenFresh one visit can bring two answers, so handleAnswer() replaces the rows and
// never appends to them.
StaffList::StaffList(QQuickItem *parent)
    : ContentScreen({PAGE_ID, ACTION, {QStringLiteral("staff_list")}, Answers::CachedThenFresh, true}, parent)
    , m_rows(new ExtendedListModel(this))
{
    connect(m_rows, &ExtendedListModel::selectionChanged, this, &StaffList::onSelectionChanged);
}

QVariantMap StaffList::rowItem(const QVariantMap &record)
{
    return {{QStringLiteral("id"), record.value(QStringLiteral("staff_id"))},
            {QStringLiteral("type"), ExtendedListRenderer::LIST_TYPE_STAFF_LIST},
            {QStringLiteral("tn"), record.value(QStringLiteral("staff_photo"))},
            {QStringLiteral("pName"), record.value(QStringLiteral("staff_name"))},
            {QStringLiteral("pDetail"), record.value(QStringLiteral("staff_title"))}};
}

void StaffList::setupPage()
{
    // The directory's header asked for the banner; this page only names it.
    BannerAdsRotatorManager::getInstance().setActiveScreen(PAGE_ID);
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/staff/"));
    // The list moves down while the indicator shows.
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &StaffList::layout);
    layout();
}

void StaffList::layout()
{
    if (PullToRefreshLayout *loader = pullToRefreshLoader()) {
        loader->setPosition({0, 0});
        loader->setWidth(Constants::STAGE_WIDTH);
    }
    const QQuickItem *header = Constants::INTERNAL_HEADER;
    // The gap counts only while the indicator takes room: room 0 gives top 0, room 60 gives 60
    // plus units(2).
    m_listTop = loaderRoom() > 0 ? loaderRoom() + units(LOADER_GAP) : 0;
    m_listHeight = qMax(0.0, getCalculatedContentHeight(header ? header->height() : 0));
    emit layoutChanged();
}

void StaffList::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ContentScreen::geometryChange(newGeometry, oldGeometry);
    // The directory sizes its navigator anew when its header grows by a banner.
    if (newGeometry.height() != oldGeometry.height())
        layout();
}

void StaffList::handleAnswer(const QVariant &answer, const Delivery &)
{
    if (!answer.isValid() || answer.isNull())
        return;
    const QVariant list = answer.toMap().value(QStringLiteral("staff_list"));
    // An answer without a proper list keeps the old rows and STAFF_LIST; an empty list passes and
    // clears the rows.
    if (list.typeId() != QMetaType::QVariantList)
        return;
    Constants::STAFF_LIST = answer;
    QVariantList items;
    for (const QVariant &record : list.toList())
        items.append(rowItem(record.toMap()));
    m_rows->setItems(items);
    // Comes after the refill, since a position can only be restored in a list that has its rows.
    restoreScrollPosition();
}

void StaffList::onSelectionChanged()
{
    // Emptying the list for a refill clears the selection; that sends nothing.
    if (isDisposed() || m_rows->selectedIndex() < 0)
        return;
    // StaffHome's command table receives this and forwards the map to the pager.
    Stage::instance().dispatchEvent(
        CommonFunctions::BUTTON_CLICKED,
        QVariantMap{{QStringLiteral("btnName"), Commands::STAFF_DETAIL},
                    {QStringLiteral("staffId"), m_rows->selectedItem().value(QStringLiteral("id"))}});
}

void StaffList::dispose()
{
    // A repeated call stops here, so it cannot wipe a scroll position stored since the first one.
    if (isDisposed())
        return;
    ContentScreen::dispose();
    Constants::lastScrollPosition = 0;
}
