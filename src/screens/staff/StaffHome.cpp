/*
 * Builds the directory as a column of status strip, header and inner navigator, then switches that
 * navigator between the list and the pager. Taps arrive as BUTTON_CLICKED stage events, and the
 * button name in the event data picks a function from a static table. The header's left button
 * follows the page: a menu button over the list, a back button over the pager. The header's height
 * drives the layout, so any change of it moves and resizes the navigator.
 */
#include "screens/staff/StaffHome.h"

#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltInternalHeader.h"
#include "screens/staff/StaffDetails.h"
#include "screens/staff/StaffList.h"
#include "views/AppEntry.h"
#include "views/frame/ScreenNavigator.h"

namespace {
// Both parents are needed: the QObject parent owns and deletes the item, the visual parent places
// it in the scene.
void adopt(QQuickItem *item, QQuickItem *parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
}
} // namespace

StaffHome::StaffHome(QQuickItem *parent)
    : NavigatorScreen(parent)
{}

StaffHome::~StaffHome() = default;

void StaffHome::initialize()
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    // With no status bar, m_strip stays null and layout() starts the header at 0.
    if (Constants::STATUS_BAR_HEIGHT > 0) {
        m_strip = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STATUS_BAR_HEIGHT,
                                         QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
        m_strip->setObjectName(QStringLiteral("statusStrip"));
        adopt(m_strip, this);
    }
    m_header = BroltInternalHeader::create(this);
    // Set before the navigator shows the list page, whose layout reads the header's height through
    // this shared pointer.
    Constants::INTERNAL_HEADER = m_header;
    showMenuButton();
    AppLabel *title = CommonFunctions().GenerateLabel(QStringLiteral("Staff"), QStringLiteral("OpenSans"), units(78),
                                                      Constants::CONFIG_MAIN_HEADING_COLOR);
    title->setObjectName(QStringLiteral("title"));
    m_header->UpdateCenterItem(title);
    // Named by the page id current now; the list page renames it once it starts.
    m_header->showBanner(Constants::currentScreenName);

    m_navigator = new ScreenNavigator;
    adopt(m_navigator, this);
    m_navigator->addScreen(ScreenNames::STAFF_LIST_PAGE,
                           ScreenNavigatorItem::of<StaffList>(QStringLiteral("screens/staff/StaffListView.qml")));
    m_navigator->addScreen(ScreenNames::STAFF_DETAILS_PAGE,
                           ScreenNavigatorItem::of<StaffDetails>(QStringLiteral("screens/staff/StaffDetailsView.qml")));
    connect(m_header, &QQuickItem::heightChanged, this, &StaffHome::layout);
    layout();

    listen(CommonFunctions::BUTTON_CLICKED, [this](const StageEvent &event) { OnClickBtn(event); });
    m_navigator->showRootScreen(ScreenNames::STAFF_LIST_PAGE);
}

void StaffHome::layout()
{
    double y = 0;
    // With a strip 40 high and a header 120 high, the header lands at y 40 and the navigator at y
    // 160.
    for (QQuickItem *item : {static_cast<QQuickItem *>(m_strip), static_cast<QQuickItem *>(m_header)}) {
        if (!item)
            continue;
        item->setPosition({0, y});
        y += item->height();
    }
    if (m_navigator) {
        m_navigator->setPosition({0, y});
        // A header taller than the room left would give a negative height; qMax turns that into 0.
        m_navigator->setSize(
            {Constants::STAGE_WIDTH, qMax(0.0, getCalculatedContentHeight(m_header ? m_header->height() : 0))});
    }
}

void StaffHome::showMenuButton()
{
    m_header->UpdateLeftItem(AppButtonFactory::getInstance().generateMainMenuButton());
}

void StaffHome::hideOverlay()
{
    if (AppEntry::overlay)
        AppEntry::overlay->setVisible(false);
}

void StaffHome::OnClickBtn(const StageEvent &event)
{
    // The command functions use both pointers unchecked, so this test has to come before the
    // lookup.
    if (isDisposed() || !m_navigator || !m_header)
        return;
    const QVariantMap data = event.data.toMap();
    // A name that is not in the table yields a null function pointer, so other screens' buttons
    // pass by without effect.
    if (const Command command = commands().value(data.value(QStringLiteral("btnName")).toString()))
        command(*this, data);
}

const QHash<QString, StaffHome::Command> &StaffHome::commands()
{
    static const QHash<QString, Command> table{
        {Commands::STAFF_DETAIL,
         [](StaffHome &home, const QVariantMap &data) {
             // The whole event data, staffId included, is handed over before the push, so the
             // pager knows its member when it comes up.
             home.m_navigator->getScreen(ScreenNames::STAFF_DETAILS_PAGE)
                 ->setProperty(QStringLiteral("staffDetail"), data);
             home.m_navigator->pushScreen(ScreenNames::STAFF_DETAILS_PAGE);
             hideOverlay();
             home.m_header->UpdateLeftItem(
                 AppButtonFactory::getInstance().generateMainMenuBackButton({}, Commands::STAFF_LIST));
         }},
        {Commands::STAFF_LIST,
         [](StaffHome &home, const QVariantMap &) {
             Constants::lastScrollPosition = 0;
             // If the list is already in view, only the scroll position and the menu button are
             // reset.
             if (home.m_navigator->activeScreenID() != ScreenNames::STAFF_LIST_PAGE) {
                 // The way back slides left too: a new list page replaces the pager.
                 home.m_navigator->replaceScreen(ScreenNames::STAFF_LIST_PAGE, ScreenNavigator::Transition::SlideLeft);
                 hideOverlay();
             }
             home.showMenuButton();
         }},
    };
    return table;
}

void StaffHome::dispose()
{
    if (isDisposed())
        return;
    NavigatorScreen::dispose();
    // The inner page stops listening now, though it may still slide out with the directory.
    if (m_navigator && m_navigator->activeScreen())
        m_navigator->activeScreen()->dispose();
    if (m_header)
        m_header->dispose();
}
