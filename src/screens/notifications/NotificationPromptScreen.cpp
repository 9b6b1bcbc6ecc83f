/*
 * Builds a page with a title, a text and a button, and leads the first tap on the button to a
 * screen event. On the desktop the tap goes straight to that event. Elsewhere it subscribes to the
 * push client's completion signal and starts the request; the answer starts a single-shot timer,
 * and its end sends the event. One flag admits a single tap and another a single event, while
 * disposal cuts the subscription and the timer in between.
 */
#include "screens/notifications/NotificationPromptScreen.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "services/PushNotificationService.h"
#include "screens/notifications/ItemTree.h"

namespace {
using ItemTree::adopt;
using ItemTree::heightOf;
} // namespace

NotificationPromptScreen::NotificationPromptScreen(QQuickItem *parent)
    : NavigatorScreen(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(NEXT_DELAY_MS);
    connect(&m_delay, &QTimer::timeout, this, [this] { proceed(); });
}

NotificationPromptScreen::~NotificationPromptScreen()
{
    disconnect(m_permission);
}

PushNotificationService &NotificationPromptScreen::push() const
{
    // A service set from outside is held by a plain pointer and not owned, so it must outlive its
    // use by this screen.
    return m_push ? *m_push : PushNotificationService::getInstance();
}

void NotificationPromptScreen::initialize()
{
    NavigatorScreen::initialize();
    build();
}

void NotificationPromptScreen::build()
{
    const CommonFunctions common;
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    m_background = common.GetMainBg();
    adopt(this, m_background);
    m_background->setZ(-1);

    m_title = common.GenerateLabel(TITLE, FontNames::OPEN_SANS_REGULAR, units(184), 0xFFFFFF, QStringLiteral("center"));
    m_title->setObjectName(QStringLiteral("title"));
    m_description =
        common.GenerateLabel(DESCRIPTION, FontNames::OPEN_SANS_REGULAR, units(62), 0xFFFFFF, QStringLiteral("center"));
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    for (AppLabel *label : {m_title.data(), m_description.data()}) {
        // The width is set before layout() asks for heights, since it decides where the
        // description wraps.
        label->setWidth(Constants::STAGE_WIDTH);
        adopt(this, label);
    }

    const bool notched = Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
    const double pressed = notched && !Constants::IS_IPHONEXS_MAX ? 0.75 : 0.9;
    m_next = common.GenerateBtn({}, 1, common.GetIconAsImage(QStringLiteral("btn-blue-wide")), 5.01,
                                QStringLiteral("NEXT"), QStringLiteral("left"), FontNames::OPEN_SANS_REGULAR, units(95),
                                0xFFFFFF, QStringLiteral("left"), pressed, 0, NEXT_BUTTON_NAME);
    m_next->setObjectName(QStringLiteral("nextButton"));
    if (notched)
        m_next->setScale(0.75);
    adopt(this, m_next);
    // The bus has heard the tap first; the shell only records "Next".
    connect(m_next, &AppButton::triggered, this, &NotificationPromptScreen::onNext);
    // The button's height is part of the centred block, so a later change of it moves all three
    // items.
    connect(m_next, &QQuickItem::implicitHeightChanged, this, &NotificationPromptScreen::layout);
    layout();
}

void NotificationPromptScreen::layout()
{
    if (!m_title || !m_description || !m_next)
        return;
    // One block, centred both ways: 370 after the title, 590 after the text.
    const double nextWidth = m_next->width() > 0 ? m_next->width() : m_next->implicitWidth();
    const double titleH = heightOf(m_title), textH = heightOf(m_description), nextH = heightOf(m_next);
    // With heights worth 200, 300 and 100 units the block is 1560 units high; the text then starts
    // 570 units and the button 1460 units below the block's top.
    const double block = titleH + units(370) + textH + units(590) + nextH;
    double y = (Constants::STAGE_HEIGHT - block) / 2;
    m_title->setPosition({0, y});
    m_title->setHeight(titleH);
    y += titleH + units(370);
    m_description->setPosition({0, y});
    m_description->setHeight(textH);
    y += textH + units(590);
    m_next->setPosition({(Constants::STAGE_WIDTH - nextWidth) / 2, y});
}

void NotificationPromptScreen::onNext()
{
    // The flag is not reset after a tap, so further taps do nothing, even while the permission
    // answer is still awaited.
    if (m_started || isDisposed())
        return;
    m_started = true;
    if (Constants::DEVICE_TYPE == QLatin1String("DESKTOP")) {
        proceed();
        return;
    }
    // Subscribe first: the service may answer inside the call.
    m_permission = connect(&push(), &PushNotificationService::pushPermissionPromptComplete, this,
                           &NotificationPromptScreen::permissionChecked);
    push().requestAuthorizationIfNeeded();
}

void NotificationPromptScreen::permissionChecked()
{
    // Dropping the connection at the first answer keeps a repeated signal from restarting the
    // delay.
    disconnect(m_permission);
    if (!isDisposed())
        m_delay.start();
}

void NotificationPromptScreen::proceed()
{
    if (m_done || isDisposed())
        return;
    // Set before the event goes out, so a handler that leads back here cannot send it twice.
    m_done = true;
    dispatchScreenEvent(Constants::FAVORITE_SPORTS_HOME, {{QStringLiteral("isPrompt"), true}});
}

void NotificationPromptScreen::dispose()
{
    // The two ways into proceed() that may still be pending, the answer and the delay, are closed
    // before the base class disposes of the screen.
    disconnect(m_permission);
    m_delay.stop();
    NavigatorScreen::dispose();
}
