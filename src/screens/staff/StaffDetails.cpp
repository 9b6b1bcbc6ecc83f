/*
 * Runs the staff profile pager: it turns the records in Constants::STAFF_LIST into page items,
 * picks the page to start on and keeps the arrows and screen tracking in step with the page in
 * view. Nothing here scrolls; pageRequested asks for a page, and onScrollComplete() records where
 * the pager settled. open() runs from initialize() and again when the detail changes later. After
 * a page's reload, onDataUpdated() rebuilds the items and finds the same member again.
 */
#include "screens/staff/StaffDetails.h"

#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "services/GoogleAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Json.h"
#include "views/AppEntry.h"

namespace {
constexpr double ARROW_INSET = 40;
constexpr double ARROW_TOP = 350;
constexpr double ARROW_TOUCH = 120;
constexpr double ARROW_SCALE_DOWN = 0.96;
} // namespace

StaffDetails::StaffDetails(QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_pages(new StaffPagesModel(this))
{}

// Before initialize() the detail is just stored, and initialize() then opens with it. Later a
// different detail opens the pager anew, while an equal one does nothing.
void StaffDetails::setStaffDetail(const QVariantMap &detail)
{
    if (detail == m_staffDetail)
        return;
    m_staffDetail = detail;
    emit staffDetailChanged();
    if (m_initialized)
        open();
}

void StaffDetails::initialize()
{
    m_initialized = true;
    open();
}

void StaffDetails::dispose()
{
    if (isDisposed())
        return;
    NavigatorScreen::dispose();
    if (CommonFunctions *common = AppEntry::commonFunctions())
        common->removeTextureRepository(PAGE_ID);
    else
        CommonFunctions().removeTextureRepository(PAGE_ID);
}

// The keys on the left are the ones ExtendedStaffDetailRenderer reads, so rename them in both
// places. A field absent from the record becomes an invalid QVariant, which the page shows as
// empty text.
QVariantMap StaffDetails::pageItem(const QVariantMap &record)
{
    return {{QStringLiteral("id"), record.value(QStringLiteral("staff_id"))},
            {QStringLiteral("photo"), record.value(QStringLiteral("staff_photo"))},
            {QStringLiteral("playerName"), record.value(QStringLiteral("staff_name"))},
            {QStringLiteral("playerDesignation"), record.value(QStringLiteral("staff_title"))},
            {QStringLiteral("playerDetail"), record.value(QStringLiteral("staff_bio"))},
            {QStringLiteral("playerEmail"), record.value(QStringLiteral("staff_email"))},
            {QStringLiteral("playerPhone"), record.value(QStringLiteral("staff_phone"))}};
}

// Ids are compared as text, so a numeric 7 matches "7". With ids 7, 9, 7 and 7 wanted, the result
// is 2. A missing id or no match gives 0, the first page, so callers cannot tell "not found" from
// "first".
int StaffDetails::positionOf(const QVariantList &records, const QVariant &staffId)
{
    if (!Toolbelt::hasValue(staffId))
        return 0;
    const QString wanted = staffId.toString();
    int found = 0;
    // The whole list is searched: the last match wins.
    for (int i = 0; i < records.size(); ++i) {
        const QVariant id = records.at(i).toMap().value(QStringLiteral("staff_id"));
        if (Toolbelt::hasValue(id) && id.toString() == wanted)
            found = i;
    }
    return found;
}

// The name goes in as a JSON string, quotes included: Ann gives the prefix followed by
// /staff/"Ann"/.
QString StaffDetails::analyticsPath(const QVariant &name)
{
    // A member without a name is reported with the empty literal.
    const QString literal = QString::fromUtf8(Json::stringify(Toolbelt::hasValue(name) ? name.toString() : QString()));
    return Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/staff/") + literal + QStringLiteral("/");
}

// An unset or differently shaped STAFF_LIST yields an empty list, because toMap() and toList()
// return empty containers when they cannot convert.
QVariantList StaffDetails::staffRecords()
{
    return Constants::STAFF_LIST.toMap().value(QStringLiteral("staff_list")).toList();
}

QVariantList StaffDetails::pageItems(const QVariantList &records) const
{
    QVariantList items;
    for (const QVariant &record : records)
        items.append(pageItem(record.toMap()));
    return items;
}

// The items must be replaced before onScrollComplete(), which clamps against their count. Opening
// on page 3 of a longer list tracks page 0 first and page 3 after the request.
void StaffDetails::open()
{
    Constants::currentScreenName = PAGE_ID;
    Constants::currentScreenNameTextureNameArr = {};
    BannerAdsRotatorManager::getInstance().setActiveScreen(PAGE_ID);

    const QQuickItem *header = Constants::INTERNAL_HEADER;
    m_headerHeight = header ? header->height() : 0;
    m_containerHeight = Constants::STAGE_HEIGHT - Constants::INTERNAL_HEADER_HEIGHT;
    emit layoutChanged();
    buildArrows();

    const QVariantList records = staffRecords();
    m_pages->replaceItems(pageItems(records));
    m_startPage = positionOf(records, m_staffDetail.value(QStringLiteral("staffId")));

    // The first page is in view until the jump, which is reported after it.
    onScrollComplete(0);
    if (m_startPage != m_pageInView) {
        emit pageRequested(m_startPage, false);
        onScrollComplete(m_startPage);
    }
}

// open() can run more than once, so existing arrows are kept; a second pair would double the
// connections.
void StaffDetails::buildArrows()
{
    if (m_left)
        return;
    auto make = [this](const QString &texture) {
        auto *button = ViewFactory::create<AppButton>(QStringLiteral("common/AppButtonView.qml"), this);
        button->setObjectName(texture);
        button->setIconTexture(texture);
        button->setScaleWhenDown(ARROW_SCALE_DOWN);
        button->setMinTouchSize({units(ARROW_TOUCH), units(ARROW_TOUCH)});
        // Above the pager, which the view adds later.
        button->setZ(2);
        return button;
    };
    m_left = make(QStringLiteral("leftArrow"));
    m_right = make(QStringLiteral("rightArrow"));
    connect(m_left, &AppButton::triggered, this, &StaffDetails::tapLeftArrow);
    connect(m_right, &AppButton::triggered, this, &StaffDetails::tapRightArrow);
    for (AppButton *arrow : {m_left.data(), m_right.data()}) {
        // Both widths are watched because layoutArrows() falls back to the implicit one while the
        // width is 0, and the right arrow is placed from its right edge.
        connect(arrow, &QQuickItem::widthChanged, this, &StaffDetails::layoutArrows);
        connect(arrow, &QQuickItem::implicitWidthChanged, this, &StaffDetails::layoutArrows);
    }
    layoutArrows();
}

void StaffDetails::layoutArrows()
{
    if (!m_left || !m_right)
        return;
    const double rightWidth = m_right->width() > 0 ? m_right->width() : m_right->implicitWidth();
    m_left->setPosition({units(ARROW_INSET), units(ARROW_TOP)});
    m_right->setPosition({Constants::STAGE_WIDTH - units(ARROW_INSET) - rightWidth, units(ARROW_TOP)});
}

// With three pages, page 0 shows just the right arrow, page 1 both and page 2 just the left. A
// single page or an empty list shows neither.
void StaffDetails::updateArrows()
{
    const int count = m_pages->count();
    if (m_left)
        m_left->setVisible(count > 1 && m_pageInView > 0);
    if (m_right)
        m_right->setVisible(count > 1 && m_pageInView < count - 1);
}

void StaffDetails::onScrollComplete(int page)
{
    UncaughtErrors::guard(QStringLiteral("StaffDetails::onScrollComplete"), [&] {
        if (isDisposed())
            return;
        const int count = m_pages->count();
        // The empty list is handled apart because std::clamp requires its upper bound not to be
        // below the lower one, and count - 1 would be -1.
        const int inView = count > 0 ? std::clamp(page, 0, count - 1) : 0;
        if (inView != m_pageInView) {
            m_pageInView = inView;
            emit pageInViewChanged();
        }
        updateArrows();
        if (count > 0) {
            const QVariant name = m_pages->itemAt(m_pageInView).value(QStringLiteral("playerName"));
            GoogleAnalyticsService::getInstance().trackScreenView(analyticsPath(name));
        }
        // Emitted even when the page has not changed, since the pages use it to return to their
        // top.
        emit scrollCompleted();
    });
}

// Only asks for the page. m_pageInView and the arrows change once onScrollComplete() reports the
// arrival.
void StaffDetails::tapLeftArrow()
{
    if (!isDisposed() && m_pageInView > 0)
        emit pageRequested(m_pageInView - 1, true);
}

void StaffDetails::tapRightArrow()
{
    if (!isDisposed() && m_pageInView < m_pages->count() - 1)
        emit pageRequested(m_pageInView + 1, true);
}

void StaffDetails::onDataUpdated(const QVariant &staffId)
{
    if (isDisposed())
        return;
    const QVariantList records = staffRecords();
    // Pages past the new list's end go; the arrows follow the new count.
    m_pages->replaceItems(pageItems(records));
    m_startPage = positionOf(records, staffId);
    // Returning here keeps the index below from becoming -1. The arrows are hidden, but no screen
    // is tracked and scrollCompleted is not emitted.
    if (m_pages->count() == 0) {
        updateArrows();
        return;
    }
    // The page still in view settles now; the scroll's own end reports the new one.
    const int inView = std::min(m_pageInView, m_pages->count() - 1);
    onScrollComplete(inView);
    if (m_startPage != inView)
        emit pageRequested(m_startPage, true);
}
