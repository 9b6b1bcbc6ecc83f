/*
 * Builds the welcome screen's children once and places them by their own sizes and a set of
 * offsets chosen by phone. Size changes of the logo, the button and the strip, like a resize of
 * the screen itself, lead back to layout(), which works everything out afresh. The button goes on
 * by a screen event, while the strip opens the configured site outside the app.
 */
#include "screens/welcome/WelcomeMain.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "gadgets/logos/PoweredByCompanyLogo.h"
#include "gadgets/logos/SchoolLogo_WelcomeScreen.h"
#include "platform/PlatformInfo.h"
#include "core/Logger.h"

namespace {
const Logger &log()
{
    static const Logger logger("WelcomeMain");
    return logger;
}

// Where the maker's site lies on the web service's host until the
// configuration names it.
} // namespace

bool WelcomeMain::isNotched()
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
}

// When isNotched() and IS_IPHONEXS_MAX both hold, the notched offsets go with font size 73 and
// scale 1; other notched phones get font size 80 and scale 0.75.
WelcomeMain::Placement WelcomeMain::placement()
{
    Placement p{};
    const bool notched = isNotched();
    p.logoTop = notched ? 430 : 230;
    p.buttonBottom = notched ? 840 : 540;
    p.stripBottom = notched ? 420 : 120;
    p.buttonFontSize = Constants::IS_IPHONEXS_MAX ? 73 : 80;
    const bool small = notched && !Constants::IS_IPHONEXS_MAX;
    p.buttonScale = small ? 0.75 : 1;
    p.buttonPressedScale = small ? 0.75 : 0.9;
    return p;
}

QUrl WelcomeMain::makerSiteUrl()
{
    // An address without a scheme is relative and counts as not set.
    const QUrl site(Constants::MAKER_SITE_URL);
    return site.isValid() && !site.isRelative() ? site : QUrl();
}

WelcomeMain::WelcomeMain(QQuickItem *parent)
    : NavigatorScreen(parent)
{}

void WelcomeMain::initialize()
{
    // The logo marks the screen as built; a second run would create every child twice.
    if (m_logo)
        return;
    NavigatorScreen::initialize();
    const CommonFunctions functions;
    const Placement p = placement();

    m_background = functions.GetMainBg();
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setZ(-1);
    adopt(m_background, this);

    m_logo = new SchoolLogo_WelcomeScreen(this);
    m_logo->setObjectName(QStringLiteral("logoPanel"));

    // A plain button: its tap is the screen's own event, not a command.
    m_button = ViewFactory::create<AppButton>(QStringLiteral("common/AppButtonView.qml"), nullptr);
    m_button->setName(GET_STARTED);
    m_button->setObjectName(GET_STARTED);
    AssetImage *skin = functions.GetIconAsImage(QStringLiteral("getStartButtonWelcome"));
    // The mask keeps the low 24 bits, which are the red, green and blue parts.
    skin->setTint(QColor::fromRgb(functions.ParseColorValue(Constants::APP_DATA.value(QStringLiteral("school_color")))
                                  & 0xFFFFFF));
    m_button->setSkin(skin);
    m_button->setLabelRenderer(functions.GenerateTextFieldTextRenderer(
        FontNames::OPEN_SANS_REGULAR, units(p.buttonFontSize), 0xFFFFFF, QStringLiteral("center")));
    m_button->setLabel(QStringLiteral("GET STARTED"));
    // The holder already applies buttonScale, so the button's own factor is relative to it: 0.75 /
    // 0.75 = 1 on small notched phones, 0.9 / 1 = 0.9 elsewhere.
    m_button->setScaleWhenDown(p.buttonPressedScale / p.buttonScale);
    connect(m_button, &AppButton::triggered, this, [this] { dispatchScreenEvent(Constants::NOTIFICATIONS_PROMPT); });
    m_holder = new QQuickItem(this);
    m_holder->setObjectName(QStringLiteral("getStartedHolder"));
    m_holder->setScale(p.buttonScale);
    // Scaling about the bottom edge keeps the drawn button at the same distance from the screen's
    // bottom at either scale.
    m_holder->setTransformOrigin(QQuickItem::Bottom);
    adopt(m_button, m_holder);
    const auto fitHolder = [this] {
        m_holder->setSize(m_button->size());
        layout();
    };
    connect(m_button, &QQuickItem::widthChanged, this, fitHolder);
    connect(m_button, &QQuickItem::heightChanged, this, fitHolder);
    // The signals above report later changes only, so the size the button has by now is copied
    // here.
    m_holder->setSize(m_button->size());

    m_poweredBy = new PoweredByCompanyLogo(this);
    m_poweredBy->setObjectName(QStringLiteral("poweredBy"));
    connect(m_poweredBy, &PoweredByCompanyLogo::touched, this, &WelcomeMain::openMakerSite);
    connect(m_poweredBy, &QQuickItem::implicitHeightChanged, this, &WelcomeMain::layout);
    connect(m_logo, &QQuickItem::widthChanged, this, &WelcomeMain::layout);

    // A size already given by the owner is kept; the stage size is just the fallback.
    if (width() <= 0 || height() <= 0)
        setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    layout();
}

void WelcomeMain::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    NavigatorScreen::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layout();
}

void WelcomeMain::layout()
{
    // A resize can arrive before initialize() has made the children; the background is created
    // before these three, so it needs no test.
    if (!m_logo || !m_holder || !m_poweredBy)
        return;
    const Placement p = placement();
    m_background->setSize(size());
    m_logo->setPosition({(width() - m_logo->width()) / 2, units(p.logoTop)});
    // Measured up from the bottom: on a screen 2000 high, a holder 100 high with an offset of 540
    // gets y = 1360.
    m_holder->setPosition({(width() - m_holder->width()) / 2, height() - units(p.buttonBottom) - m_holder->height()});
    m_poweredBy->setWidth(width());
    // Read after the width is set, so that an implicit height depending on the width is up to
    // date.
    m_poweredBy->setHeight(m_poweredBy->implicitHeight());
    m_poweredBy->setPosition({0, height() - units(p.stripBottom) - m_poweredBy->height()});
}

void WelcomeMain::openMakerSite()
{
    const QUrl site = makerSiteUrl();
    if (!PlatformInfo::openUrl(site))
        log().warn(QStringLiteral("the maker's site could not be opened: {0}"), site.toString());
}
