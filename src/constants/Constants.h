/*
 * Holds the state that the whole app shares, as static members of one struct, along with fixed
 * measures and text keys. The CONSTANTS_STATE list names each changing member once, with its type
 * and launch default, and is expanded twice: here into declarations and in resetToDefaults() into
 * assignments, so the two cannot drift apart. ConfigReader overwrites the configuration and
 * outside-address rows and many of the colours, and gives SCHEDULE_FILTERS its object. Until it
 * has run, readers see the launch defaults. The members have no lock and signal no change, so code
 * that keeps a copy of a value has to read it again.
 */
#pragma once

#include "constants/NavigationNames.h"
#include "vo/ScheduleFiltersVO.h"
#include "vo/StateVO.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

using OptionalStateList = std::optional<QList<StateVO>>;
using BoolCallback = std::function<void(bool)>;
using Callback = std::function<void()>;

// Every member that changes at run time, with its launch default.
#define CONSTANTS_STATE(X)                                                                                             \
    /* Configuration (filled from assets/config.txt by ConfigReader) */                                                \
    X(QString, API_ID, QStringLiteral(""))                                                                             \
    X(QString, BASE_URL_FOR_POST, QStringLiteral(""))                                                                  \
    X(QString, BASE_URL, QStringLiteral(""))                                                                           \
    X(bool, SHOW_SCHOOL_SELECTION, false)                                                                              \
    X(QString, SCHOOL_ID, {})                                                                                          \
    /* Outside addresses (ConfigReader); none until the configuration names them. */                                   \
    X(QString, VIDEO_STILL_HOST, {})      /* scheme and host of the video stills */                                    \
    X(QString, VIDEO_RECORD_HOST, {})     /* scheme and host of the video records */                                   \
    X(QString, PLACEHOLDER_COVER_URL, {}) /* the cover of a video without a picture */                                 \
    X(QString, PLAYER_HOST, {})           /* scheme and host of the player pages */                                    \
    X(QString, MAP_HOST, {})              /* the directions page: scheme, host and path "/" */                         \
    X(QString, MAKER_SITE_URL, {})        /* the app maker's web site */                                               \
    /* Colour settings */                                                                                              \
    X(quint32, CONFIG_FOOTER_BG_COLOR, 0x151B20)                                                                       \
    X(quint32, CONFIG_FOOTER_LABEL_COLOR, 0xB0B5B8)                                                                    \
    X(quint32, CONFIG_BG_COLOR, 0x1F252B)                                                                              \
    X(quint32, CONFIG_HEADER_BG_COLOR, 0x141B1E)                                                                       \
    X(quint32, CONFIG_CAPTION_COLOR, 0xFFFFFF)                                                                         \
    X(quint32, CONFIG_CONTENT_COLOR, 0xFFFFFF)                                                                         \
    X(quint32, CONFIG_HEADING_COLOR, 0xCACACA)                                                                         \
    X(quint32, CONFIG_HEADING_BG_COLOR, 0x262C32)                                                                      \
    X(quint32, CONFIG_MAIN_HEADING_COLOR, 0xB0B5B8)                                                                    \
    X(quint32, CONFIG_TAB_COLOR, 0xB0B5B8)                                                                             \
    X(quint32, CONFIG_SPINNER_COLOR, 0xB0B5B8)                                                                         \
    X(quint32, CONFIG_NOTIFICATION_TEXT_COLOR, 0xB0B5B8)                                                               \
    X(quint32, CONFIG_FAVORITE_TEXT_COLOR, 0xB0B5B8)                                                                   \
    X(quint32, CONFIG_FAVORITE_ACTIVE_TEXT_COLOR, 0x0669B2)                                                            \
    X(quint32, CONFIG_FAVORITE_HEADING_BACKGROUND_COLOR, 0x2F343A)                                                     \
    X(quint32, CONFIG_MENU_TOP_BG_COLOR, 0x282D34)                                                                     \
    X(quint32, CONFIG_MENU_BG_COLOR, 0x1F262B)                                                                         \
    X(quint32, CONFIG_MENU_HEADER_COLOR, 0xB0B5B8)                                                                     \
    X(quint32, CONFIG_MENU_BTN_COLOR, 0xFEFEFF)                                                                        \
    /* The three optional colours keep "no colour" when the file says "null". */                                       \
    X(std::optional<quint32>, CONFIG_MENU_LIST_BG_COLOR, {})                                                           \
    X(std::optional<quint32>, CONFIG_MENU_LIST_HEADER_BG_COLOR, {})                                                    \
    X(quint32, CONFIG_DATE_BOX_FONT_COLOR, 0xFFFFFF)                                                                   \
    X(quint32, CONFIG_LIST_BG_COLOR, 0x181C21)                                                                         \
    X(quint32, CONFIG_LIST_SCHEDULE_PRACTICE_BG_COLOR, 0x94979A)                                                       \
    X(quint32, CONFIG_LIST_SCHEDULE_EVENT_BG_COLOR, 0xC7C8CA)                                                          \
    X(quint32, CONFIG_SCHEDULE_PRACTICE_FONT_COLOR, 0x181C21)                                                          \
    X(quint32, CONFIG_SCHEDULE_EVENT_PRACTICE_TOP_COLOR, 0x94979A)                                                     \
    X(quint32, CONFIG_SCHEDULE_EVENT_PRACTICE_BOTTOM_COLOR, 0x666A6E)                                                  \
    X(quint32, CONFIG_SCHEDULE_EVENT_PRACTICE_TEXT_FONT_COLOR, 0x14191D)                                               \
    X(std::optional<quint32>, CONFIG_INNER_SCHEDULE_BOX_BG_COLOR, {})                                                  \
    X(quint32, CONFIG_INNER_NEXT_OF_SCHEDULE_BOX_BG_COLOR, 0x1D232A)                                                   \
    X(quint32, CONFIG_GALLERY_BG, 0x262D32)                                                                            \
    X(quint32, CONFIG_STAFF_LIST_INNER, 0x191E22)                                                                      \
    /* No colour until the configuration has been read. */                                                             \
    X(std::optional<quint32>, CONFIG_SPONSOR_LIST_BG_COLOR, {})                                                        \
    X(quint32, CONFIG_ABOUT_INNER_BUTTON_COLOR, 0x57C40F)                                                              \
    /* Device and platform */                                                                                          \
    X(int, DEVICE, 0)           /* 1 on iOS */                                                                         \
    X(QString, DEVICE_TYPE, {}) /* "IOS", "DESKTOP" or "ANDROID" */                                                    \
    X(bool, IS_ANDROID, false)                                                                                         \
    X(QString, DEVICE_ID, {})                                                                                          \
    X(QString, DEVICE_ID_UNIQUE_ID, {})                                                                                \
    X(QString, currentVersion, {})                                                                                     \
    X(bool, IS_LIKE_IPHONEX, false)                                                                                    \
    X(bool, IS_IPHONEXS_MAX, false)                                                                                    \
    X(bool, IS_IPHONEXR, false)                                                                                        \
    /* Geometry (design units of a 1242-wide screen unless said otherwise) */                                          \
    X(double, STAGE_WIDTH, 320)                                                                                        \
    X(double, STAGE_HEIGHT, 480)                                                                                       \
    X(double, SCALE_FACTOR, 1)                                                                                         \
    X(double, STATUS_BAR_HEIGHT, 0) /* stage units */                                                                  \
    X(double, BOTTOM_BAR_HEIGHT, 0) /* stage units */                                                                  \
    X(double, INTERNAL_HEADER_HEIGHT, 0)                                                                               \
    X(double, INTERNAL_HEADER_2_HEIGHT, 0)                                                                             \
    X(double, INTERNAL_FOOTER_HEIGHT, 0)                                                                               \
    X(double, BUTTON_LAYOUT_GROUP_HEIGHT, 0)                                                                           \
    X(double, BUTTON_MIN_TOUCH_WIDTH, 80) /* stage units */                                                            \
    X(double, BUTTON_MIN_TOUCH_HEIGHT, 80)                                                                             \
    /* References to live objects and shared instances (weak) */                                                       \
    X(QPointer<QObject>, APP_ENTRY_EXTERNAL_INSTANCE, {})                                                              \
    X(QPointer<QObject>, EXTERNAL_NAVIGATOR, {})                                                                       \
    X(QPointer<QObject>, INTERNAL_NAVIGATOR, {})                                                                       \
    X(QPointer<QQuickItem>, INTERNAL_HEADER, {})                                                                       \
    X(QPointer<QQuickItem>, INTERNAL_FOOTER, {})                                                                       \
    X(QPointer<QQuickItem>, tabBar_ref, {})                                                                            \
    X(QPointer<QQuickItem>, MENU_DRAWER_VIEW, {})                                                                      \
    X(QPointer<QQuickItem>, signInPanel_ref, {})                                                                       \
    X(BoolCallback, openLeftDrawer_ref, {})                                                                            \
    X(QPointer<QObject>, MAIN_CLASS, {})                                                                               \
    X(QPointer<QObject>, displayRef, {})                                                                               \
    X(QPointer<QObject>, HOME_PAGE, {})                                                                                \
    X(QPointer<QObject>, scheduleDetail_ref, {})                                                                       \
    X(QPointer<QObject>, GAME_MANAGER_REF, {})                                                                         \
    X(QPointer<QQuickItem>, ACTIVE_POPUP, {})                                                                          \
    X(Callback, showImageLoading, {})                                                                                  \
    X(QImage, userDP_bitmapData, {}) /* null image: none */                                                            \
    X(QPointer<QObject>, photoDownloadQueue, {})                                                                       \
    X(QPointer<QObject>, GLOBAL_TEXTURE_CACHE, {})                                                                     \
    X(ScheduleFiltersVOPtr, SCHEDULE_FILTERS, {})                                                                      \
    /* Shared answers of the web service */                                                                            \
    X(QVariantMap, APP_DATA, {})                                                                                       \
    X(QString, SPONSOR_BUTTON_NAME, {})                                                                                \
    X(QString, GOOGLE_ANALYTICS_PREFIX, QStringLiteral(""))                                                            \
    X(OptionalStateList, SCHOOL_LIST_DATA, {})                                                                         \
    X(QVariant, SCHOOL_DATA, {})                                                                                       \
    X(QString, SCHOOL_LOGO_URL, {})                                                                                    \
    X(QVariant, SPORT_HOME_DATA, {})                                                                                   \
    X(QVariant, NEWS_DATA, {})                                                                                         \
    X(QVariant, SPORT_MEDIA_DATA, {})                                                                                  \
    X(QVariant, STUDENT_DATA, {})                                                                                      \
    X(QVariant, GAME_DATA, {})                                                                                         \
    X(QVariant, GAME_DATA_DATE, {}) /* a list once set */                                                              \
    X(QVariant, SPONSER_LIST, QVariantList())                                                                          \
    X(QVariant, STAFF_LIST, QVariantList())                                                                            \
    X(QVariantList, SCHEDULE_LIST_DATA, {})                                                                            \
    X(QVariantList, SCHEDULE_LIST_DATA_INDEX, {})                                                                      \
    X(QVariantList, ROSTER_LIST_DATA, {})                                                                              \
    X(QVariantList, ROSTER_LIST_DATA_INDEX, {})                                                                        \
    /* The user's selection and navigation memory */                                                                   \
    X(QString, SELECTED_SPORT, QStringLiteral(""))                                                                     \
    X(QVariant, SELECTED_SPORT_ID, {})                                                                                 \
    X(QString, PREVIOUS_SELECTED_SPORT, QStringLiteral(""))                                                            \
    X(QVariant, PREVIOUS_SELECTED_SPORT_ID, -1)                                                                        \
    X(QString, SEASON_ID, QStringLiteral("1"))                                                                         \
    X(QVariant, SELECTED_GAME_ID, {})                                                                                  \
    X(QString, SELECTED_SCHEDULE_TYPE, {})                                                                             \
    X(QString, SCHEDULE_VIEW_FROM, {})                                                                                 \
    X(int, SCHEDULE_SELECTED_PHOTO_ALBUM_ID, 0)                                                                        \
    X(QVariant, BUTTON_ID, {})                                                                                         \
    X(std::optional<int>, ROSTER_SELECTED_SPORT, {})                                                                   \
    X(QString, MORE_CONTENT_TAB_BAR_LABEL, {})                                                                         \
    X(QString, PRO_ROSTER_MORE_LAST_TAB_SELECTED, {})                                                                  \
    X(QString, MEDIA_LAST_TAB_SELECTED, {})                                                                            \
    X(bool, ADD_FAV_BTN_STATE, false)                                                                                  \
    X(QString, NotificationOpenFrom, {})                                                                               \
    X(double, lastScrollPosition, 0)                                                                                   \
    X(bool, IS_PULL_TO_REFRESH, false)                                                                                 \
    X(int, CURRENT_ROOT_SPORT, 0)                                                                                      \
    X(bool, IS_GAME_MANAGER_ACTIVE_IN_SPORT, false)                                                                    \
    /* Live-scoring caches */                                                                                          \
    X(QVariant, GAME_MANAGER_SCHOOL_INFO, {})                                                                          \
    X(QVariantList, gmTextFieldCache, {})                                                                              \
    X(QVariantList, gmIsHighlightBoxActive, {})                                                                        \
    X(QPointer<QQuickItem>, prevEditField, {})                                                                         \
    /* Texture repository */                                                                                           \
    X(QVariantList, textureRepositoryArr, {})                                                                          \
    X(QStringList, textureRepositorySessionImages, {})                                                                 \
    X(QStringList, currentScreenNameTextureNameArr, {})                                                                \
    X(QString, userImageTexture, {})                                                                                   \
    /* Analytics timers (milliseconds of the run-time clock) */                                                        \
    X(std::optional<qint64>, APP_TIME_START, {})                                                                       \
    X(std::optional<qint64>, APP_TIME_END, {})                                                                         \
    X(std::optional<qint64>, SPORT_TIME_START, {})                                                                     \
    X(std::optional<qint64>, SPORT_TIME_END, {})                                                                       \
    /* Diagnostics */                                                                                                  \
    X(QString, lastClickedBtn, QStringLiteral(""))                                                                     \
    X(QString, currentScreenName, QStringLiteral(""))

// The one shared state record of the app: plain static members read and written in
// place, no operations. Every member starts from its default at launch; what must
// survive a restart lives in the key-value stores.
//
// Kinds: "none" is a null QString for texts, an invalid QVariant for JSON values,
// std::nullopt for numbers and colours, a null QPointer for references. Colours
// are 24-bit RGB numbers. References to live objects are weak: they read as none
// once the object is gone. The screen ids come from ScreenNames.
struct Constants : ScreenNames
{
// Turns a row into a member: X(bool, IS_ANDROID, false) becomes "static inline bool IS_ANDROID =
// false;". Being inline, the variable is defined in this header and is still one object for the
// whole program, so no source file has to define it. Type and value are macro arguments, so a
// comma outside parentheses, as in a template with two parameters, would split the row; such a
// type needs an alias first. The value stands after an equals sign here and in resetToDefaults(),
// so it must suit that form in both places.
#define CONSTANTS_DECLARE(type, name, value) static inline type name = value;
    // The defaults do not all mean "none" in the same way. SPONSER_LIST and STAFF_LIST start as
    // empty lists, so isValid() is already true for them, while NEWS_DATA starts invalid.
    // PREVIOUS_SELECTED_SPORT_ID starts at -1, but SELECTED_SPORT_ID starts invalid.
    // SCHEDULE_FILTERS points to nothing until ConfigReader::apply() makes the object, and again
    // after a reset. Colours without a key in ConfigReader, such as
    // CONFIG_FAVORITE_ACTIVE_TEXT_COLOR, keep their default whatever the configuration says; the
    // plain colours with a key become 0 when that key is missing.
    CONSTANTS_STATE(CONSTANTS_DECLARE)
#undef CONSTANTS_DECLARE

    // --- Fixed measures ---
    static constexpr double IOS_IPHONE_NATIVE_STATUS_BAR_HEIGHT = 20;
    // A separate value from the 20 above, 10 higher. Both are compile-time constants outside
    // CONSTANTS_STATE, so resetToDefaults() does not touch them; the height that changes at run
    // time is STATUS_BAR_HEIGHT, which starts at 0 and is in stage units.
    static constexpr double IOS_IPHONE_X_NATIVE_STATUS_BAR_HEIGHT = 30;
    // Equal to IOS_IPHONE_NATIVE_STATUS_BAR_HEIGHT only in number: one is for the bottom bar, the
    // other for the status bar, so a change to one must not be carried over to the other. The
    // run-time counterpart is BOTTOM_BAR_HEIGHT, which starts at 0.
    static constexpr double IOS_IPHONE_X_NATIVE_BOTTOM_BAR_HEIGHT = 20;
    // An int, while the size below is a double. ConfigReader has no key for either of them, so a
    // configuration cannot change them, and a new value takes effect only once the code that
    // includes this header is built again.
    static constexpr int SPORTS_HEADER_FONT_SIZE_LIMIT = 23;
    // A fixed size that does not follow SCALE_FACTOR by itself: the constant stays 58 whatever the
    // stage measures are, so any scaling has to happen where it is used.
    static constexpr double SPORTS_HEADER_FONT_SIZE_SMALL = 58;
    // A value below 1, unlike the geometry members of CONSTANTS_STATE, which are in stage or
    // design units. It cannot be added to or compared with STAGE_WIDTH as it stands, and stored in
    // an int it would become 0.
    static constexpr double MENU_DRAWER_WIDTH = 0.8;
    // Has to stay a floating-point number on its way to the place of use: converted to an int, 0.3
    // becomes 0. Qt's own animation durations are whole milliseconds, so this value does not fit
    // them without a conversion.
    static constexpr double OPEN_CLOSE_DRAWER_DURATION = 0.3;
    // The same 0.3 as for the drawer, but a constant of its own, so screens and drawer can be
    // timed apart. Code that needs both movements to end together has to keep the two values
    // equal. The note on whole numbers above holds here too.
    static constexpr double OPEN_CLOSE_SCREEN_DURATION = 0.3;
    // Negative, so the comparison runs downwards: a position of -60 lies beyond this distance,
    // while -40 has not reached it. Turning the sign round here without turning the comparisons
    // that use it would reverse their meaning.
    static constexpr double PULL_TO_REFRESH_DISTANCE = -50;

    // --- Kinds ---
    static inline const QString SCHEDULE_TYPE_GAME = QStringLiteral("scheduleTypeGame");
    // One of three texts of the same pattern, compared as a whole and with regard to case.
    // SELECTED_SCHEDULE_TYPE starts as a null text, which equals none of the three, so code that
    // branches on the kind also needs a path for "not chosen yet".
    static inline const QString SCHEDULE_TYPE_PRACTICE = QStringLiteral("scheduleTypePractice");
    // The three kinds are plain texts and not an enum, so the compiler does not report a branch
    // that forgets one of them. A new kind means going through the places that compare these texts
    // by hand.
    static inline const QString SCHEDULE_TYPE_EVENT = QStringLiteral("scheduleTypeEvent");
    // The text is "schedule" alone, not one of the scheduleType texts above. Comparing this
    // constant with a SCHEDULE_TYPE value therefore gives false in each case, although both
    // concern schedules.
    static inline const QString NOTIFICATION_OPTION_TYPE_SCHEDULE = QStringLiteral("schedule");

    // --- Web-service settings ---
    static inline const QString DATA_FILE_EXTENSION = QStringLiteral(".txt");
    // The text "main_banners" is what counts as the key, not the name of the member. Looking up a
    // key in a QVariantMap is exact and regards case, so "Main_Banners" would find nothing and
    // value() would return an invalid QVariant instead of an error.
    static inline const QString APP_AD_MAIN_ROTATOR_KEY = QStringLiteral("main_banners");
    // Actions whose answers are never read from or written to the response cache.
    static inline const QStringList PULL_TO_REFRESH_EXCLUDED_LIST = {
        QStringLiteral("followGame"),    QStringLiteral("editProfile"),
        QStringLiteral("resetPassword"), QStringLiteral("getGame"),
        QStringLiteral("boxScore"),      QStringLiteral("startGame"),
        QStringLiteral("endRound"),      QStringLiteral("updateScore"),
        QStringLiteral("getAppData"),    QStringLiteral("deviceRegister"),
        QStringLiteral("signIn"),        QStringLiteral("signUp"),
        QStringLiteral("getLivestream"), QStringLiteral("getList"),
        QStringLiteral("getSocial"),     QStringLiteral("updateFavouriteList"),
        QStringLiteral("favourite"),     QStringLiteral("unFavourite"),
        QStringLiteral("notification"),  QStringLiteral("deleteRound"),
    };

    // Puts every member back to its launch default (tests start each case from it).
    static void resetToDefaults();
};
