/*
 * Makes the menu and back buttons by calling CommonFunctions with preset icons, sizes and command
 * names, and works out the height left for a screen's content. The height functions subtract the
 * bars in use from the stage height, reading Constants at each call, so a result is out of date
 * once a bar changes.
 */
#include "common/AppButtonFactory.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "gadgets/BannerHeader.h"
#include "gadgets/SportsLevelsGadget.h"

AppButtonFactory &AppButtonFactory::getInstance()
{
    // Built on the first call and shared by later ones.
    static AppButtonFactory factory;
    return factory;
}

AppButton *AppButtonFactory::generateMainMenuButton(bool isWhite) const
{
    const QString icon = isWhite ? BUTTON_NAME_MAIN_MENU : BUTTON_NAME_MAIN_MENU_BLACK;
    // The black one keeps its icon's name, which no router takes.
    AppButton *button =
        CommonFunctions().GenerateIconBtn(icon, isWhite ? Commands::MENU : BUTTON_NAME_MAIN_MENU_BLACK, 0.7);
    if (button->icon())
        button->icon()->setWidthKeepingAspect(units(80));
    return button;
}

AppButton *AppButtonFactory::generateMainMenuBackButton(const QString &label, const QString &btnName,
                                                        bool isWhite) const
{
    const QString icon = isWhite ? QStringLiteral("backBtnWhite") : BUTTON_NAME_BACK_ARROW;
    // The plain arrow is the section's "back"; a white one is always given its command.
    const QString name = !btnName.isEmpty() ? btnName : isWhite ? icon : Commands::BACK;
    // The 0 before the name is the selected colour: it leaves the icon untinted and the label in
    // the heading colour.
    AppButton *button = CommonFunctions().GenerateBtn(
        icon, 0.7, nullptr, units(20), label, QStringLiteral("left"), QStringLiteral("OpenSans"), units(50),
        Constants::CONFIG_MAIN_HEADING_COLOR, QStringLiteral("left"), 1, 0, name);
    if (button->icon())
        button->icon()->setWidthKeepingAspect(units(40));
    return button;
}

// With stage 1900, header 150, footer 100, status bar 50, bottom bar 100 and no extras, 1500 is
// left. The result is not clamped, so bars taller than the stage give a negative height.
double getCalculatedSportsContentHeight(bool includeLevelsSpinner, double extraHeight, bool includeBottomBarHeight)
{
    double header = 0;
    // With no header set, its share stays 0.
    if (QQuickItem *item = Constants::INTERNAL_HEADER) {
        // A banner shown a moment before must count.
        if (auto *banner = qobject_cast<BannerHeader *>(item))
            banner->validate();
        header = item->height();
    }
    double used = header + Constants::INTERNAL_FOOTER_HEIGHT + Constants::STATUS_BAR_HEIGHT + extraHeight;
    if (includeLevelsSpinner)
        used += SportsLevelsGadget::HEIGHT();
    if (includeBottomBarHeight)
        used += Constants::BOTTOM_BAR_HEIGHT;
    return Constants::STAGE_HEIGHT - used;
}

// Counts neither header nor footer; a caller that has them passes their height in extraHeight.
double getCalculatedContentHeight(double extraHeight, bool includeBottomBarHeight)
{
    double used = Constants::STATUS_BAR_HEIGHT + extraHeight;
    if (includeBottomBarHeight)
        used += Constants::BOTTOM_BAR_HEIGHT;
    return Constants::STAGE_HEIGHT - used;
}
