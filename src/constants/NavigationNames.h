#pragma once

#include <QList>
#include <QString>

#include <utility>

// The names that travel as text between the app's parts: the screen ids of the
// navigators, the screen names a deep link may carry, and the commands of the
// "buttonClicked" bus. Senders and routers both take them from here, so a
// command cannot drift from its router, nor follow a renamed icon.

// Screen ids. Several double as route names; Constants carries them all.
struct ScreenNames
{
    // --- Outer navigator ---
    static inline const QString WELCOME_HOME = QStringLiteral("welcomeScreen");
    static inline const QString NOTIFICATIONS_PROMPT = QStringLiteral("notificationsPrompt");
    static inline const QString FAVORITE_SPORTS_HOME = QStringLiteral("favoriteSports");
    static inline const QString APP_ENTRY_INTERNAL = QStringLiteral("appEntryInternal");
    static inline const QString ABOUT_SCHOOL_HOME = QStringLiteral("aboutSchool");
    static inline const QString ABOUT_COMPANY_HOME = QStringLiteral("aboutCompany");
    static inline const QString NOTIFICATION_CENTER = QStringLiteral("notificationCenter");
    static inline const QString SPONSER_HOME = QStringLiteral("sponserList");
    static inline const QString SPONSER_DETAIL = QStringLiteral("sponsorDetail");
    static inline const QString STAFF_HOME = QStringLiteral("staffList");
    static inline const QString LIVE_STREAM_HOME = QStringLiteral("liveStreamHome");
    static inline const QString LOGIN = QStringLiteral("login");
    static inline const QString SIGNUP = QStringLiteral("signup");
    static inline const QString SIGNIN_SIGNUP = QStringLiteral("signinsignup");
    static inline const QString EDIT_PROFILE = QStringLiteral("editProfile");
    static inline const QString NOTIFICATION_EXTERNAL = QStringLiteral("notificationExternal");
    static inline const QString SCHOOLS_LIST = QStringLiteral("schoolsList");

    // --- Inner navigator of the sport section ---
    static inline const QString SPORTS_HOME = QStringLiteral("sportsHome");
    static inline const QString SCHEDULE_HOME = QStringLiteral("scheduleHome");
    static inline const QString ROSTER_HOME = QStringLiteral("rosterList");
    static inline const QString NEWS_HOME = QStringLiteral("newsHome");
    static inline const QString SPORT_MEDIA_HOME = QStringLiteral("sportMediaHome");
    static inline const QString SOCIAL_HOME = QStringLiteral("social_home");
    static inline const QString ROSTER_BASIC = QStringLiteral("rosterBasic");
    static inline const QString PRO_ROSTER = QStringLiteral("proRoster");
    static inline const QString PRO_ROSTER_MORE_CONTENT = QStringLiteral("proRosterMoreContent");
    static inline const QString SCHEDULE_DETAIL = QStringLiteral("scheduleDetail");
    static inline const QString SCHEDULE_MORE_CONTENT = QStringLiteral("scheduleMoreContent");
    static inline const QString NEWS_DETAIL = QStringLiteral("newsDetail");
    static inline const QString MEDIA_ALBUM_GALLERY_DETAIL_VIEW = QStringLiteral("mediaAlbumGalleryDetailView");
    static inline const QString GAME_MANAGER = QStringLiteral("gameManager");
    static inline const QString NOTIFICATION = QStringLiteral("notification");

    // --- Navigator of the staff directory ---
    static inline const QString STAFF_LIST_PAGE = QStringLiteral("staffList");
    static inline const QString STAFF_DETAILS_PAGE = QStringLiteral("staffDetails");

    // Route names that open a viewer rather than a screen.
    static inline const QString PHOTO_ROUTE = QStringLiteral("photo");
    static inline const QString VIDEO_ROUTE = QStringLiteral("video");
};

// Who acts on a command of the bus.
enum class CommandRouter {
    Outer,      // OuterFrame: outer screens, the drawer, accounts
    Section,    // AppEntryInternal: the sport section's pages
    Staff,      // StaffHome: its own list and pager
    LiveStream, // LiveStreamHomeContentView: its play button
};

// Member, text (the btnName on the bus) and router of every command.
#define APP_COMMANDS(X)                                                                                                \
    /* Drawer rows and the outer screens */                                                                            \
    X(MENU, "menuBtn", Outer)                                                                                          \
    X(BACK_EXTERNAL, "backBtnExt", Outer)                                                                              \
    X(DRAWER_NOTIFICATIONS, "notificationCenter", Outer)                                                               \
    X(DRAWER_SPONSORS, "sponsor", Outer)                                                                               \
    X(DRAWER_LIVE_STREAM, "liveStream", Outer)                                                                         \
    X(DRAWER_STAFF, "Staff", Outer)                                                                                    \
    X(DRAWER_ABOUT_SCHOOL, "About School", Outer)                                                                      \
    X(DRAWER_ABOUT_COMPANY, "Zarv", Outer)                                                                             \
    X(DRAWER_SWITCH_SCHOOLS, "Switch Schools", Outer)                                                                  \
    X(FAVORITE_SPORT, "favSportBtn", Outer)                                                                            \
    X(FAVORITES, "favorite", Outer)                                                                                    \
    X(FAVORITE_EDIT, "drawerItemFavoriteEditButton", Outer)                                                            \
    X(NOTIFICATIONS_BACK, "notificationsBackButton", Outer)                                                            \
    X(SPONSOR_DETAIL, "sponsorDetail", Outer)                                                                          \
    X(SIGN_IN, "signInBtn", Outer)                                                                                     \
    X(EMAIL_SIGNUP, "emailSignup", Outer)                                                                              \
    X(LOGIN, "loginButton", Outer)                                                                                     \
    /* The sport section */                                                                                            \
    X(ADD_FAVORITE, "addFavBtn", Section)                                                                              \
    X(NOTIFICATION_SETTINGS, "settingBtn", Section)                                                                    \
    X(PRE_GAME, "preGame", Section)                                                                                    \
    X(POST_GAME, "postGame", Section)                                                                                  \
    X(PRACTICE, "practice", Section)                                                                                   \
    X(EVENT, "event", Section)                                                                                         \
    X(ROSTER_BASIC, "rosterBasic", Section)                                                                            \
    X(PRO_ROSTER, "proRoster", Section)                                                                                \
    X(PRO_ROSTER_PHOTOS, "photosBtnProRoster", Section)                                                                \
    X(PRO_ROSTER_NEWS, "newsBtnProRoster", Section)                                                                    \
    X(PRO_ROSTER_VIDEOS, "videoBtnProRoster", Section)                                                                 \
    X(SPORTS_HOME_TITLE, "sportsHomeBtn", Section)                                                                     \
    X(ALBUM, "albumNameBtn", Section)                                                                                  \
    X(ALBUM_FROM_GAME, "albumNameBtnFromPreAndPostGame", Section)                                                      \
    X(ALBUM_PHOTOS, "albumNameBtnPhotos", Section)                                                                     \
    X(NEWS_DETAIL, "newsDetail", Section)                                                                              \
    X(NEWS_DETAIL_FROM_ROSTER, "newsDetailFromRoste", Section)                                                         \
    X(BACK, "backBtn", Section)                                                                                        \
    X(BACK_FROM_MORE_CONTENT, "backBtnFromMoreContent", Section)                                                       \
    X(BACK_FROM_SPORT_HOME_NEWS, "backBtnFromSportHomeNews", Section)                                                  \
    X(BACK_FROM_SCHEDULE_PRO_NEWS, "backBtnFromScheduleProNews", Section)                                              \
    X(BACK_FROM_ROSTER_PRO_NEWS, "backBtnFromRosterProNews", Section)                                                  \
    X(BACK_FROM_ALBUM, "backBtnFromAlbum", Section)                                                                    \
    X(BACK_INTERNAL, "backBtnInternal", Section)                                                                       \
    X(BACK_FROM_GAME_MANAGER, "backFromGameManager", Section)                                                          \
    /* Screens that route their own commands */                                                                        \
    X(STAFF_DETAIL, "staffDetail", Staff)                                                                              \
    X(STAFF_LIST, "staffList", Staff)                                                                                  \
    X(LIVE_STREAM_PLAY, "playBtn_liveStream", LiveStream)

// The commands of the bus: the stage event "buttonClicked" whose `btnName` is
// one of these; the event's other keys carry the command's data.
struct Commands
{
    static inline const QString BUTTON_CLICKED = QStringLiteral("buttonClicked");

#define APP_COMMAND_DECLARE(member, text, router) static inline const QString member = QStringLiteral(text);
    APP_COMMANDS(APP_COMMAND_DECLARE)
#undef APP_COMMAND_DECLARE

    // Every command with its router, in the order above.
    static const QList<std::pair<QString, CommandRouter>> &all()
    {
#define APP_COMMAND_ENTRY(member, text, router) {member, CommandRouter::router},
        static const QList<std::pair<QString, CommandRouter>> list{APP_COMMANDS(APP_COMMAND_ENTRY)};
#undef APP_COMMAND_ENTRY
        return list;
    }
};

// The screen names a deep link may carry, each opened by route() of the sport
// section; "sportsHome" is served by the sports home, which clears it.
inline const QList<QString> &routeNames()
{
    static const QList<QString> list{
        ScreenNames::SCHEDULE_HOME,
        ScreenNames::ROSTER_HOME,
        ScreenNames::NEWS_HOME,
        ScreenNames::PHOTO_ROUTE,
        ScreenNames::VIDEO_ROUTE,
        ScreenNames::NEWS_DETAIL,
        ScreenNames::SCHEDULE_DETAIL,
        ScreenNames::PRO_ROSTER,
        ScreenNames::PRO_ROSTER_MORE_CONTENT,
        ScreenNames::MEDIA_ALBUM_GALLERY_DETAIL_VIEW,
        ScreenNames::SPORTS_HOME,
    };
    return list;
}
