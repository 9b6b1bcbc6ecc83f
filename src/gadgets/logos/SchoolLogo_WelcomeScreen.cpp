/*
 * Shows the app name with the school logo under it and takes its own size from the two. Building
 * waits for a parent and happens once, from the constructor or from itemChange. After that,
 * placeLogo runs when the name's height changes or the logo completes, moving the logo and
 * resizing the whole item.
 */
#include "gadgets/logos/SchoolLogo_WelcomeScreen.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "images/AssetManager.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"

namespace {
constexpr double kLogoTopPadding = 20;
constexpr double kLogoHeight = 400;
} // namespace

SchoolLogo_WelcomeScreen::SchoolLogo_WelcomeScreen(QQuickItem *parent)
    : QQuickItem(parent)
{
    // While the base constructor sets the parent, virtual calls do not yet reach this class's
    // itemChange, so a parent given here has to start the build directly.
    if (parent)
        build();
}

double SchoolLogo_WelcomeScreen::nameFontSize(const QString &name)
{
    if (name.size() <= 7)
        return 145;
    if (name.size() <= 12)
        return 100;
    return 70;
}

QString SchoolLogo_WelcomeScreen::appName()
{
    const QVariant name = Constants::APP_DATA.value(QStringLiteral("app_name"));
    if (Toolbelt::hasValue(name, true))
        return Toolbelt::toText(name);
    const QVariant school = Constants::APP_DATA.value(QStringLiteral("school_name"));
    return Toolbelt::hasValue(school, true) ? Toolbelt::toText(school) : QString();
}

void SchoolLogo_WelcomeScreen::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged && value.item && !m_built)
        build();
}

void SchoolLogo_WelcomeScreen::build()
{
    m_built = true;
    // The font size is chosen from the raw name: "A&B Gym" has 7 characters and gets 145, while
    // its escaped form has 11 and would get 100.
    const QString name = appName();
    // A name is shown as written, never read as markup.
    m_name = CommonFunctions().GenerateLabel(name.toHtmlEscaped(), FontNames::COALITION, units(nameFontSize(name)),
                                             0xFFFFFF, QStringLiteral("center"));
    m_name->setObjectName(QStringLiteral("appName"));
    m_name->setWordWrap(true);
    m_name->setWidth(Constants::STAGE_WIDTH);
    adopt(m_name, this);

    m_logo = new CacheableImageLoader(&AssetManager::instance(), true, false, this);
    m_logo->setObjectName(QStringLiteral("schoolLogo"));
    m_logo->setFillMode(CacheableImageLoader::PreserveAspectFit);
    connect(m_logo, &CacheableImageLoader::complete, this, &SchoolLogo_WelcomeScreen::placeLogo);
    connect(m_name, &QQuickItem::heightChanged, this, &SchoolLogo_WelcomeScreen::placeLogo);
    // Gives the logo box and this item a size even when no logo is loaded below.
    placeLogo();
    const QVariant logo = Constants::APP_DATA.value(QStringLiteral("school_logo"));
    if (Toolbelt::hasValue(logo, true))
        m_logo->loadSource(logo);
}

void SchoolLogo_WelcomeScreen::placeLogo()
{
    if (!m_name || !m_logo)
        return;
    const double top = m_name->y() + m_name->height();
    m_logo->setPosition({0, top + units(kLogoTopPadding)});
    m_logo->setSize({Constants::STAGE_WIDTH, units(kLogoHeight)});
    // Read after the logo is placed, since the total height is the logo's bottom edge.
    setImplicitSize(Constants::STAGE_WIDTH, m_logo->y() + m_logo->height());
    setSize({implicitWidth(), implicitHeight()});
}
