#include "screens/drawer/SchoolLogoSignInPanel.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/TextGadget.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "gadgets/logos/TouchBeginArea.h"
#include "images/AssetManager.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"
#include "utils/Shared_Object.h"
#include "views/frame/ScreenNavigator.h"

#include <utility>

namespace {
constexpr double kHeight = 460;
constexpr quint32 kTextColour = 0xD7D7D7;
constexpr double kSignInScale = 0.9;

QString capitalised(const char *key)
{
    const QVariant value = Shared_Object::getFromOther(QLatin1String(key));
    return Toolbelt::hasValue(value, true) ? Toolbelt::toText(value).toUpper() : QString();
}

// The label draws markup; a name from the service is plain text.
QString shownName()
{
    return SchoolLogoSignInPanel::userName().toHtmlEscaped();
}
} // namespace

SchoolLogoSignInPanel::SchoolLogoSignInPanel(const QString &schoolLogo, QQuickItem *parent)
    : QQuickItem(parent)
{
    Constants::signInPanel_ref = this;
    const double width = Constants::MENU_DRAWER_WIDTH * Constants::STAGE_WIDTH;
    setSize({width, units(kHeight)});
    setImplicitSize(width, units(kHeight));

    // Kept through sport changes: only a school change releases it.
    m_logo = new CacheableImageLoader(&AssetManager::instance(), true, true, this);
    m_logo->setObjectName(QStringLiteral("schoolLogo"));
    m_logo->setFillMode(CacheableImageLoader::PreserveAspectCrop);
    m_logo->setClip(true);
    const bool notched = Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
    const double top = units(15) + Constants::STATUS_BAR_HEIGHT;
    m_logo->setPosition({units(50), top});
    m_logo->setSize({units(notched ? 360 : 460), qMax(0.0, height() - top - units(15))});
    if (!schoolLogo.isEmpty())
        m_logo->loadSource(schoolLogo);

    if (isSignedIn())
        setName();
    else
        addSignInButton();
}

SchoolLogoSignInPanel::~SchoolLogoSignInPanel() = default;

bool SchoolLogoSignInPanel::isSignedIn()
{
    return Shared_Object::getFromOther(QStringLiteral("isLogin")).isValid();
}

QString SchoolLogoSignInPanel::userName()
{
    return capitalised("firstName") + QLatin1Char(' ') + capitalised("lastName");
}

void SchoolLogoSignInPanel::setBackgroundColour(quint32 rgb)
{
    releaseLater(std::exchange(m_background, nullptr));
    m_background = BroltBackground::plain(width(), height(), QColor::fromRgb(rgb & 0xFFFFFF));
    m_background->setObjectName(QStringLiteral("panelBackground"));
    m_background->setZ(-1);
    adopt(m_background, this);
}

double SchoolLogoSignInPanel::besideLogo(double gap) const
{
    return m_logo->x() + m_logo->width() + gap;
}

void SchoolLogoSignInPanel::addSignInButton()
{
    if (m_signIn)
        return;
    const CommonFunctions functions;
    AssetImage *skin = functions.GetIconAsImage(QStringLiteral("signInBtn"));
    m_signIn = functions.GenerateBtn({}, 1, skin, 0, QStringLiteral("Sign In"), QStringLiteral("left"),
                                     FontNames::OPEN_SANS_REGULAR, units(61), kTextColour, QStringLiteral("left"), 1, 0,
                                     Commands::SIGN_IN);
    m_signIn->setObjectName(Commands::SIGN_IN);
    // The holder draws the button at 0.9, pressed or not.
    m_signInHolder = new QQuickItem(this);
    m_signInHolder->setObjectName(QStringLiteral("signInHolder"));
    m_signInHolder->setTransformOrigin(QQuickItem::TopLeft);
    m_signInHolder->setScale(kSignInScale);
    m_signInHolder->setPosition({besideLogo(units(50)), units(240)});
    adopt(m_signIn, m_signInHolder);
}

void SchoolLogoSignInPanel::removeSignInButton()
{
    releaseLater(std::exchange(m_signInHolder, nullptr));
    m_signIn = nullptr;
}

void SchoolLogoSignInPanel::setName()
{
    if (m_name)
        return;
    m_name =
        TextGadget::create(shownName(), units(500), units(100), FontNames::OPEN_SANS_REGULAR, units(61), kTextColour, 0,
                           QStringLiteral("left"), QStringLiteral("left"), QStringLiteral("bottom"), units(50));
    m_name->setObjectName(QStringLiteral("userName"));
    adopt(m_name, this);
    m_name->setPosition({besideLogo(units(40)), units(200)});
    m_name->setSize({units(500), units(100)});
    auto *touch = new TouchBeginArea(m_name);
    connect(touch, &TouchBeginArea::began, this, &SchoolLogoSignInPanel::onNameTouched);
}

void SchoolLogoSignInPanel::removeName()
{
    releaseLater(std::exchange(m_name, nullptr));
}

void SchoolLogoSignInPanel::updateLogedInPanel(bool userLogedIn)
{
    if (userLogedIn) {
        removeSignInButton();
        setName();
    } else {
        removeName();
        addSignInButton();
    }
}

void SchoolLogoSignInPanel::updateLogedInPanelAfterEdit()
{
    if (m_name)
        m_name->setText(shownName());
}

void SchoolLogoSignInPanel::onNameTouched()
{
    auto *navigator = qobject_cast<ScreenNavigator *>(Constants::EXTERNAL_NAVIGATOR.data());
    if (navigator)
        navigator->pushScreen(isSignedIn() ? Constants::EDIT_PROFILE : Constants::SIGNIN_SIGNUP);
    if (Constants::openLeftDrawer_ref)
        Constants::openLeftDrawer_ref(true);
}
