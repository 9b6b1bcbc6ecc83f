#include "screens/staff/StaffHome.h"

#include "common/AppButtonFactory.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltInternalHeader.h"
#include "screens/staff/StaffDetails.h"
#include "screens/staff/StaffList.h"
#include "views/AppEntry.h"
#include "views/frame/ScreenNavigator.h"

namespace {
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
    if (Constants::STATUS_BAR_HEIGHT > 0) {
        m_strip = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STATUS_BAR_HEIGHT,
                                         QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
        m_strip->setObjectName(QStringLiteral("statusStrip"));
        adopt(m_strip, this);
    }
    m_header = BroltInternalHeader::create();
    adopt(m_header, this);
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
    m_navigator->addScreen(STAFF_LIST,
                           ScreenNavigatorItem::of<StaffList>(QStringLiteral("screens/staff/StaffListView.qml")));
    m_navigator->addScreen(STAFF_DETAILS,
                           ScreenNavigatorItem::of<StaffDetails>(QStringLiteral("screens/staff/StaffDetailsView.qml")));
    connect(m_header, &QQuickItem::heightChanged, this, &StaffHome::layout);
    layout();

    listen(CommonFunctions::BUTTON_CLICKED, [this](const StageEvent &event) { OnClickBtn(event); });
    m_navigator->showRootScreen(STAFF_LIST);
}

void StaffHome::layout()
{
    double y = 0;
    for (QQuickItem *item : {static_cast<QQuickItem *>(m_strip), static_cast<QQuickItem *>(m_header)}) {
        if (!item)
            continue;
        item->setPosition({0, y});
        y += item->height();
    }
    if (m_navigator) {
        m_navigator->setPosition({0, y});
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
    if (isDisposed() || !m_navigator || !m_header)
        return;
    const QVariantMap data = event.data.toMap();
    const QString name = data.value(QStringLiteral("btnName")).toString();
    if (name == QLatin1String("staffDetail")) {
        m_navigator->getScreen(STAFF_DETAILS)->setProperty(QStringLiteral("staffDetail"), data);
        m_navigator->pushScreen(STAFF_DETAILS);
        hideOverlay();
        m_header->UpdateLeftItem(
            AppButtonFactory::getInstance().generateMainMenuBackButton({}, QStringLiteral("staffList")));
    } else if (name == QLatin1String("staffList")) {
        Constants::lastScrollPosition = 0;
        if (m_navigator->activeScreenID() != STAFF_LIST) {
            // The way back slides left too: a new list page replaces the pager.
            m_navigator->replaceScreen(STAFF_LIST, ScreenNavigator::Transition::SlideLeft);
            hideOverlay();
        }
        showMenuButton();
    }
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
