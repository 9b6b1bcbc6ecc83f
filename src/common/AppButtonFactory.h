#pragma once

#include <QString>

class AppButton;

// Makes the main menu button and the headers' back buttons. The texts below
// are texture names; the buttons' command names come from Commands, so a
// renamed icon does not rename a command.
class AppButtonFactory
{
public:
    static inline const QString BUTTON_NAME_MAIN_MENU = QStringLiteral("menuBtn");
    static inline const QString BUTTON_NAME_MAIN_MENU_BLACK = QStringLiteral("menuBtnBlack");
    static inline const QString BUTTON_NAME_BACK_ARROW = QStringLiteral("backBtn");

    static AppButtonFactory &getInstance();

    AppButton *generateMainMenuButton(bool isWhite = true) const;
    AppButton *generateMainMenuBackButton(const QString &label = {}, const QString &btnName = {},
                                          bool isWhite = false) const;
};

// Height left for a sport-section screen's content under the header and above
// the footer and the system bars, in stage units.
double getCalculatedSportsContentHeight(bool includeLevelsSpinner = false, double extraHeight = 0,
                                        bool includeBottomBarHeight = true);
// Height left for a stand-alone screen's content, in stage units.
double getCalculatedContentHeight(double extraHeight = 0, bool includeBottomBarHeight = true);
