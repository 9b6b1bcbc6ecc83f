/*
 * Brings the app from launch to its main frame and switches it between schools. Start creates the
 * shared services and enters a chain of requests: school list, app data, device registration when
 * no user id is stored, then the favourites list, whose answer builds the frame. Failed steps end
 * in stepFailed, which offers a retry or goes back to the school picker. Progress lives in m_step,
 * m_stepInFlight and the globals of Constants, so resumeChain can go on from the first unfinished
 * step. The screens must be installed with setScreens before Start.
 */
#include "views/AppEntry.h"

#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/Application.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "managers/DeepLinkServer.h"
#include "managers/RouteManager.h"
#include "models/NotificationsModel.h"
#include "platform/PlatformInfo.h"
#include "services/APIService.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "services/PushNotificationService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableTexture.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "utils/TextureCache.h"
#include "utils/WebTransfer.h"
#include "utils/Webservice.h"
#include "views/StartRetry.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cmath>

namespace {
const Logger &log()
{
    static const Logger logger("AppEntry");
    return logger;
}

// Used on lists, maps and ids as well as strings; Toolbelt::hasValue decides what counts as a
// value.
bool hasText(const QVariant &value)
{
    return Toolbelt::hasValue(value, true);
}

QVariant stored(const char *key)
{
    return Shared_Object::getFromOther(QString::fromLatin1(key));
}

// The answers to different requests arrive under one event type, so the handlers compare this
// action before they take an answer as theirs.
QString actionOf(const StageEvent &event)
{
    return event.detail.value(QStringLiteral("action")).toString();
}

// The school of a pick (a SchoolVO's fields) or of a route's call ({data: {id}}).
QVariant schoolIdOf(const QVariant &data)
{
    const QVariantMap map = data.toMap();
    // Both {data: {id: 12}} and {id: 12} give 12; a "data" that is not an object is passed over in
    // favour of the map's own id.
    if (map.contains(QStringLiteral("data")) && Toolbelt::isObject(map.value(QStringLiteral("data"))))
        return map.value(QStringLiteral("data")).toMap().value(QStringLiteral("id"));
    return map.value(QStringLiteral("id"));
}

// A "getList" refusal that says the user is unknown: only an answer the service
// meant (2xx) whose errors name the user id.
bool namesUnknownUser(const QVariantMap &answer, int httpStatus)
{
    const QVariant errors = answer.value(QStringLiteral("errors"));
    return httpStatus >= 200 && httpStatus < 300 && Toolbelt::isObject(errors)
           && errors.toMap().contains(QStringLiteral("user_id"));
}

// A user id the web service handed out: a number, or a text that names one.
bool isUserId(const QVariant &answer)
{
    if (Toolbelt::isNumber(answer))
        return std::isfinite(answer.toDouble());
    if (!Toolbelt::isText(answer))
        return false;
    const QString text = answer.toString().trimmed();
    // These words are what a missing id looks like once turned into text. Stored as an id, they
    // would make the registration look done.
    return !text.isEmpty() && text != QLatin1String("null") && text != QLatin1String("undefined");
}

// The services Start makes live for the whole run, through every frame made.
struct SharedServices
{
    std::unique_ptr<CommonFunctions> commonFunctions;
    std::unique_ptr<CacheableTexture> cacheableTexture;
    std::unique_ptr<LoadingScreen> loadingScreen;
    std::unique_ptr<TextFileManager> textFileManager;
};

// Made at the first call and kept until the program ends. It owns what createSharedServices puts
// into s_services as plain pointers, so these do not depend on the life of one AppEntry.
SharedServices &shared()
{
    static SharedServices services;
    return services;
}
} // namespace

// Starts as true because the focus listeners are added only late in Start. While it is false, an
// answered favourites list builds no frame.
bool AppEntry::APP_IS_IN_FOCUS = true;
QPointer<QQuickItem> AppEntry::overlay;
AppEntry::Services AppEntry::s_services;
AppEntry::Screens AppEntry::s_screens;

// Has to run before Start, which ends the program if buildFrame is empty.
void AppEntry::setScreens(Screens screens)
{
    s_screens = std::move(screens);
}

AppEntry::AppEntry(QQuickItem *parent)
    : QQuickItem(parent)
{}

AppEntry::~AppEntry()
{
    // Listening began in Start, so an entry that was never started has nothing to stop.
    if (m_started)
        s_screens.stopListeningForSessionEnd();
    // Cleared only when it names this entry or its frame: it must not dangle, but a value that
    // another entry has set since has to survive.
    if (Constants::APP_ENTRY_EXTERNAL_INSTANCE == this || Constants::APP_ENTRY_EXTERNAL_INSTANCE == m_frame)
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = nullptr;
    // The cache is destroyed along with this entry's unique_ptr, so the global pointer to it has
    // to go first.
    if (Constants::GLOBAL_TEXTURE_CACHE == m_globalTextureCache.get())
        Constants::GLOBAL_TEXTURE_CACHE = nullptr;
    if (s_services.loadingScreen)
        s_services.loadingScreen->RemoveLoader(nullptr);
    // The callbacks given to the server in Start capture this entry and must not be called after
    // it is gone.
    DeepLinkServer::getInstance().clearHost(this);
}

// This and the next four accessors give null until createSharedServices or setServices has filled
// s_services.
AssetManager *AppEntry::assets()
{
    return s_services.assets;
}
CommonFunctions *AppEntry::commonFunctions()
{
    return s_services.commonFunctions;
}
CacheableTexture *AppEntry::cacheableTexture()
{
    return s_services.cacheableTexture;
}
LoadingScreen *AppEntry::loadingScreen()
{
    return s_services.loadingScreen;
}
TextFileManager *AppEntry::textFileManager()
{
    return s_services.textFileManager;
}

// Takes plain pointers without owning them. A later Start overwrites the whole set through
// createSharedServices.
void AppEntry::setServices(const Services &services)
{
    s_services = services;
}

// ---------------------------------------------------------------- dialogs

void AppEntry::showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice)
{
    // A new dialog takes the place of the reference; the one before stays until closed.
    m_alert = ::showDialog(title, options, std::move(choice));
}

// The message serves both as the dialog's title and as the phone number to call. Option 0, the
// first button, opens it as a tel URL and another choice does nothing; the heading goes only to
// the log.
void AppEntry::showMesg(const QString &heading, const QString &mesg, const QString &btnName)
{
    log().info(QStringLiteral("[Popop Mesg][{0}][{1}]"), heading, mesg);
    m_callNo = mesg;
    // The number is captured by value, since mesg is a reference that may be gone by the time the
    // user answers.
    showDialog(mesg, {{btnName, 3}, {QStringLiteral("Cancel"), 1}}, [number = mesg](int option) {
        if (option != 0)
            return;
        // Built from its parts, so that a number from a server stays the dialled number.
        QUrl tel;
        tel.setScheme(QStringLiteral("tel"));
        tel.setPath(number.trimmed());
        PlatformInfo::openUrl(tel);
    });
}

// With one button and no choice callback, the answer triggers nothing further here. As in
// showMesg, the heading is logged but not shown.
void AppEntry::showErrorMesg(const QString &heading, const QString &mesg, const QString &btnName)
{
    // Account notices name the user's address.
    log().info(QStringLiteral("[Popop Mesg][{0}][{1}]"), heading, Logger::withoutEmailAddresses(mesg));
    showDialog(mesg, {{btnName, 3}}, {});
}

// ---------------------------------------------------------------- start

void AppEntry::createSharedServices(AssetManager *assetManager)
{
    // Each service is made only when it is absent, so an entry started later shares the ones
    // already there and the pointers handed out before stay valid.
    SharedServices &services = shared();
    if (!services.commonFunctions)
        services.commonFunctions = std::make_unique<CommonFunctions>();
    if (!services.cacheableTexture)
        services.cacheableTexture = std::make_unique<CacheableTexture>(assetManager);
    if (!services.loadingScreen)
        services.loadingScreen = std::make_unique<LoadingScreen>();
    if (!services.textFileManager)
        services.textFileManager = std::make_unique<TextFileManager>(PlatformInfo::appStorageDir());
    s_services = {assetManager, services.commonFunctions.get(), services.cacheableTexture.get(),
                  services.loadingScreen.get(), services.textFileManager.get()};
}

// Needs the scale factor and the phone flags to be set already. With a factor of 2 the header
// becomes 390 on Android and 530 elsewhere, the second header 280, the footer 380 and the button
// group 260. The native bar heights are taken as they are, without the factor.
void AppEntry::writeGeometry()
{
    const double sf = Constants::SCALE_FACTOR;
    const bool notched = Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
    if (PlatformInfo::isAndroid()) {
        Constants::STATUS_BAR_HEIGHT = 0;
        Constants::BOTTOM_BAR_HEIGHT = 0;
        Constants::INTERNAL_HEADER_HEIGHT = 195 * sf;
    } else {
        Constants::STATUS_BAR_HEIGHT =
            notched ? Constants::IOS_IPHONE_X_NATIVE_STATUS_BAR_HEIGHT : Constants::IOS_IPHONE_NATIVE_STATUS_BAR_HEIGHT;
        Constants::BOTTOM_BAR_HEIGHT = notched ? Constants::IOS_IPHONE_X_NATIVE_BOTTOM_BAR_HEIGHT : 0;
        Constants::INTERNAL_HEADER_HEIGHT = 265 * sf;
    }
    Constants::INTERNAL_HEADER_2_HEIGHT = 140 * sf;
    Constants::INTERNAL_FOOTER_HEIGHT = 190 * sf;
    Constants::BUTTON_LAYOUT_GROUP_HEIGHT = 130 * sf;
}

void AppEntry::Start(AssetManager *assetManager)
{
    // A second call would register the listeners and request handlers twice, and each answer would
    // then be handled twice.
    if (m_started)
        return;
    m_started = true;
    if (!s_screens.buildFrame)
        qFatal("AppEntry: the screens are not installed (EntryScreens::install)");
    s_screens.listenForSessionEnd();
    createSharedServices(assetManager);
    // Comes after createSharedServices, which makes the text file manager passed here.
    Webservice::Init(s_services.textFileManager);

    m_getSchoolListAPIService = new APIService(this);
    connect(m_getSchoolListAPIService, &APIService::complete, this,
            [this](const QVariant &data) { onSchoolsAnswer(data); });
    m_getlistAPIService = new APIService(this);
    connect(m_getlistAPIService, &APIService::complete, this,
            [this](const QVariant &data) { _getListAPIResponseHandler(data); });
    // Transfers that failed for good (the client has shown its alert).
    connect(m_getSchoolListAPIService, &APIService::failed, this,
            [this] { stepFailed(Step::Schools, QStringLiteral("getSchools failed"), true); });
    // Once the frame stands, a failed refresh must not throw the user back to a retry view, so
    // only a failure during the start counts as a failed step.
    connect(m_getlistAPIService, &APIService::failed, this, [this] {
        if (!m_screenInitialized)
            stepFailed(Step::List, QStringLiteral("getList failed"), true);
    });

    writeGeometry();

    m_globalTextureCache = std::make_unique<TextureCache>();
    Constants::GLOBAL_TEXTURE_CACHE = m_globalTextureCache.get();

    if (BroltBackground *bg = s_services.commonFunctions->GetMainBg()) {
        // Two parents are needed: the item parent makes the background visible inside this entry,
        // the object parent ties its lifetime to it. The negative z keeps it behind the other
        // children.
        bg->setParentItem(this);
        bg->setParent(this);
        bg->setZ(-1);
        m_background = bg;
    }

    Stage &stage = Stage::instance();
    stage.addEventListener(SCHOOL_ID_SELECTED, this,
                           [this](const StageEvent &event) { OnSchoolIDSelected(event.data); });

    showLoading();
    // Without a school selection there is no list to fetch, and the chain begins at the app data.
    runChainFrom(Constants::SHOW_SCHOOL_SELECTION ? Step::Schools : Step::AppData);

    // Installed on the application rather than on this item, so that the back key is seen
    // whichever item has the keyboard focus.
    if (PlatformInfo::isAndroid())
        QCoreApplication::instance()->installEventFilter(this);

    stage.addEventListener(DEACTIVATE, this, [this](const StageEvent &) { _stageIsInactiveHandler(); });
    stage.addEventListener(ACTIVATE, this, [this](const StageEvent &) { _stageIsActiveHandler(); });

    if (!m_frame)
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = this;
    // From here on a route is served through this frame.
    DeepLinkServer::getInstance().setHost(
        this, {
                  [this](const QString &schoolId) {
                      // The route brings a bare id; it is wrapped into the nested form that
                      // schoolIdOf takes apart again.
                      OnSchoolIDSelected(
                          QVariantMap{{QStringLiteral("data"), QVariantMap{{QStringLiteral("id"), schoolId}}}});
                  },
                  [this] { _showScreenAfterDeepLinkAPICalls(); },
                  // A running app stays where it is.
                  [this] {
                      if (!m_screenInitialized)
                          buildFrame();
                  },
              });
}

// ---------------------------------------------------------------- the chain

AppEntry::Step AppEntry::firstUnfinishedStep() const
{
    // Judged by the results that exist, not by m_step, so finished steps are not repeated. With
    // the school list loaded and a school chosen but no app data, the answer is AppData. List is
    // returned once everything before it is there, even if the favourites were already fetched.
    if (Constants::SHOW_SCHOOL_SELECTION && (!Constants::SCHOOL_LIST_DATA || !hasText(Constants::SCHOOL_ID)))
        return Step::Schools;
    if (Constants::APP_DATA.isEmpty())
        return Step::AppData;
    if (!hasText(stored("userId")))
        return Step::DeviceRegister;
    return Step::List;
}

void AppEntry::runChainFrom(Step step)
{
    m_chainRan = true;
    switch (step) {
    case Step::Schools:
        if (Constants::SCHOOL_LIST_DATA && !hasText(Constants::SCHOOL_ID)) {
            SetupSchoolListView(); // the list is known: the picker waits for a pick
            return;
        }
        requestSchools();
        return;
    case Step::AppData:
        requestAppData();
        return;
    case Step::DeviceRegister:
        requestDeviceRegister();
        return;
    case Step::List:
    case Step::Done:
        // Set before the request, because the answer handler lowers m_stepInFlight only while the
        // step is List.
        m_step = step;
        _callAPIGetNotificationsList();
        return;
    }
}

void AppEntry::requestSchools()
{
    m_step = Step::Schools;
    // While this is raised, a return to focus does not start the chain a second time.
    m_stepInFlight = true;
    m_getSchoolListAPIService->apiGet(APIService::ACTION_SCHOOL_LIST);
}

void AppEntry::onSchoolsAnswer(const QVariant &data)
{
    m_stepInFlight = false;
    const QList<StateVO> states =
        hasText(data) ? s_services.commonFunctions->processSchoolListData(data) : QList<StateVO>();
    // An answer without value and one that yields no states are treated alike, as there would be
    // nothing to pick from.
    if (states.isEmpty()) {
        stepFailed(Step::Schools, QStringLiteral("getSchools answered without schools"), false);
        return;
    }
    // Kept for the rest of the run: its presence is what lets stepFailed go back to the picker
    // without asking for the list again.
    Constants::SCHOOL_LIST_DATA = states;
    if (!hasText(Constants::SCHOOL_ID)) {
        SetupSchoolListView();
        return;
    }
    // A school is already known, so the base URL has to include it before the app data is
    // requested.
    Constants::BASE_URL = ConfigReader::baseUrlWithSchool();
    requestAppData();
}

void AppEntry::requestAppData()
{
    m_step = Step::AppData;
    m_stepInFlight = true;
    // Both the failure and the answer listener are in place before the call goes out, so neither
    // outcome can be missed. The member's address is the key by which the answer listener is
    // removed later.
    listenForStepFailure();
    Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, &m_appDataListener,
                                       [this](const StageEvent &event) { OnWebServiceResponse(event); });
    Webservice::CallWebService(ACTION_APP_DATA, {}, true);
}

// A missing or empty sport list is acceptable: the result is true and the selected sport stays as
// it was. The result is false only when the first entry is not a record, and both callers then
// stop.
bool AppEntry::selectFirstSport()
{
    const QVariant list = Constants::APP_DATA.value(QStringLiteral("sport_list"));
    if (!hasText(list) || !Toolbelt::isList(list) || list.toList().isEmpty())
        return true;
    const QVariant first = list.toList().constFirst();
    if (!Toolbelt::isObject(first)) {
        UncaughtErrors::report(
            QStringLiteral("Error attempting to set selected sport and selected sport ID. Sport List: %1Error: %2")
                .arg(Toolbelt::textForm(list), QStringLiteral("the first sport is not a record")),
            QStringLiteral("AppEntry::selectFirstSport"));
        return false;
    }
    const QVariantMap sport = first.toMap();
    Constants::SELECTED_SPORT = Toolbelt::toText(sport.value(QStringLiteral("sport_name")));
    Constants::SELECTED_SPORT_ID = sport.value(QStringLiteral("sport_id"));
    return true;
}

void AppEntry::OnWebServiceResponse(const StageEvent &event)
{
    if (actionOf(event) != ACTION_APP_DATA)
        return; // another client's answer
    // Removed only after the action check, as an answer to some other request must not end the
    // wait for this one.
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &m_appDataListener);
    m_stepInFlight = false;
    stopListeningForStepFailure();
    const QVariant appData = event.data.toMap().value(QStringLiteral("appData"));
    if (!hasText(event.data) || !hasText(appData) || !Toolbelt::isObject(appData)) {
        stepFailed(Step::AppData, QStringLiteral("getAppData answered without app data"), false);
        return;
    }
    Constants::APP_DATA = appData.toMap();
    const QVariantMap &app = Constants::APP_DATA;
    GoogleAnalyticsService::changeCodes(Toolbelt::toText(app.value(QStringLiteral("gaprefix"))));
    AmplitudeAnalyticsService &amplitude = AmplitudeAnalyticsService::getInstance();
    // This handler runs again after each change of school, hence the check before initializing.
    if (!amplitude.isInitialized())
        amplitude.initialize(Toolbelt::toText(app.value(QStringLiteral("analytics_key"))));
    const QVariant sponsor = app.value(QStringLiteral("sponsorButtonName"));
    Constants::SPONSOR_BUTTON_NAME = hasText(sponsor) ? Toolbelt::toText(sponsor) : QStringLiteral("Sponsors");
    if (!selectFirstSport())
        return;

    // The list request sends the user id, so a device without a stored one has to register first.
    // With one, the registration is skipped.
    const QVariant userId = stored("userId");
    if (hasText(userId))
        amplitude.setUserId(userId);
    if (!hasText(userId))
        requestDeviceRegister();
    else
        runChainFrom(Step::List);
}

void AppEntry::requestDeviceRegister()
{
    // Reached during the start and also when the service no longer knows the stored user. The
    // failure listener accepts a failed registration only while the step says DeviceRegister.
    m_step = Step::DeviceRegister;
    m_stepInFlight = true;
    listenForStepFailure();
    Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, &m_registerListener,
                                       [this](const StageEvent &event) { OnWebServiceResponseDeviceRegister(event); });
    const QueryBuilder params{{QStringLiteral("device_id"), Constants::DEVICE_ID},
                              {QStringLiteral("device_id_old"), Constants::DEVICE_ID_UNIQUE_ID},
                              {QStringLiteral("is_ios"), Constants::DEVICE}};
    Webservice::CallWebService(ACTION_DEVICE_REGISTER, params);
}

void AppEntry::OnWebServiceResponseDeviceRegister(const StageEvent &event)
{
    if (actionOf(event) != ACTION_DEVICE_REGISTER)
        return;
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &m_registerListener);
    m_stepInFlight = false;
    stopListeningForStepFailure();
    // An unusable answer must not be stored, because a stored id makes later starts skip the
    // registration.
    if (!isUserId(event.data)) {
        stepFailed(Step::DeviceRegister,
                   QStringLiteral("deviceRegister answered without a user id: %1").arg(Toolbelt::textForm(event.data)),
                   false);
        return;
    }
    // Has to be written before the chain goes on, since the list request reads the id back from
    // this store.
    Shared_Object::updateOther(QStringLiteral("userId"), event.data);
    // The registered user's session: with it the device may later turn this user into an account.
    const QString token = event.detail.value(QStringLiteral("sessionToken")).toString();
    // Written even when the answer has no token, so that the token of a previous user is not left
    // beside the new id.
    Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, token.isEmpty() ? QVariant() : QVariant(token));
    AmplitudeAnalyticsService::getInstance().setUserId(event.data);
    runChainFrom(Step::List);
}

void AppEntry::_callAPIGetNotificationsList()
{
    if (!hasText(Constants::SCHOOL_ID))
        return;
    // In a running app the request is only a refresh and not a step of the start, so the flag
    // stays untouched.
    if (!m_screenInitialized)
        m_stepInFlight = true;
    // Remembers which school the request was made for; the answer handler compares it with the
    // school then in use.
    m_listSchool = Constants::SCHOOL_ID;
    const QueryBuilder params{{QStringLiteral("notification_groups"), QStringLiteral("true")},
                              {QStringLiteral("user_id"), stored("userId")}};
    m_getlistAPIService->apiGet(APIService::ACTION_NOTIFICATIONS_SETTINGS_LIST, params);
}

void AppEntry::forgetUnknownUser()
{
    // Signed out on the device as well: the account the server no longer knows is gone.
    for (const char *key : {"userId", "email", "userName", "userImage", "isLogin", "firstName", "lastName", "isAdmin"})
        Shared_Object::updateOther(QString::fromLatin1(key), QVariant());
    Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QVariant());
    AmplitudeAnalyticsService::getInstance().setUserId(QVariant());
    // The drawer of a running app stops showing the name.
    if (QObject *panel = Constants::signInPanel_ref)
        QMetaObject::invokeMethod(panel, "updateLogedInPanel", Q_ARG(bool, false));
    // Invoked by name, as with the panel above, so the concrete view types are not needed here.
    // The names must match invokable methods there; a mismatch shows up only at run time.
    if (QObject *drawer = Constants::MENU_DRAWER_VIEW)
        QMetaObject::invokeMethod(drawer, "resetList");
}

// Serves the last step of the start as well as the refreshes of a running app. Missing data or an
// unrelated refusal leads to stepFailed during the start, but leaves a standing frame and its
// favourites alone.
void AppEntry::_getListAPIResponseHandler(const QVariant &data)
{
    // If the user moves from school A to B while A's request is out, m_listSchool is still A and
    // SCHOOL_ID is B. The answer is dropped before it can touch the step flags, which by then
    // belong to B's app data request.
    if (m_listSchool != Constants::SCHOOL_ID) {
        log().info(QStringLiteral("Ignoring the favourites of the school shown before"));
        return;
    }
    // In another step the flag belongs to another request and must stay raised.
    if (!m_screenInitialized && m_step == Step::List)
        m_stepInFlight = false;
    if (!hasText(data) || !hasText(Constants::SCHOOL_ID)) {
        if (!m_screenInitialized)
            stepFailed(Step::List, QStringLiteral("getList answered without data"), false);
        return;
    }
    const QVariantMap answer = data.toMap();
    if (Toolbelt::looseEqualsNumber(answer.value(QStringLiteral("status")), 0)) {
        // An ended session has signed the account out on this device already
        // (see AccountSession); the device then registers as for an unknown user.
        if (!namesUnknownUser(answer, m_getlistAPIService->httpStatus()) && !m_getlistAPIService->sessionEnded()) {
            // A server error or a refusal of something else: the account is not in question.
            const QString why = QStringLiteral("getList was refused (HTTP %1): %2")
                                    .arg(m_getlistAPIService->httpStatus())
                                    .arg(Toolbelt::textForm(answer.value(QStringLiteral("errors"))));
            if (!m_screenInitialized)
                stepFailed(Step::List, why, false);
            else
                log().warn(QStringLiteral("{0}; the favourites stay as they were"), why);
            return;
        }
        log().warn(QStringLiteral("The web service does not know the user; registering the device again"));
        forgetUnknownUser();
        // The flag is set when the first refusal leads to a new registration. An accepted list
        // clears it, and so does this branch, so that a later retry may register once more.
        if (m_reregistered) {
            // The id it has just handed out is unknown too: asking again would not end.
            m_reregistered = false;
            if (!m_screenInitialized)
                stepFailed(Step::List, QStringLiteral("getList does not know the newly registered user"), false);
            return;
        }
        // A registration on its way, or app data still coming (which registers
        // when it finds no user id), keeps the one connection for itself.
        const bool appDataComing = m_step == Step::AppData && m_stepInFlight;
        if (!appDataComing && !Stage::instance().hasEventListener(Webservice::RESPONSE_EVENT, &m_registerListener)) {
            m_reregistered = true;
            requestDeviceRegister();
        }
        return;
    }
    m_reregistered = false;
    NotificationsModel &model = NotificationsModel::getInstance();
    model.setNotificationSettingsList(answer.value(QStringLiteral("notification_list")));
    const bool followedGame =
        Toolbelt::textForm(stored("isFirstTimeFollowingGamePopup")).compare(QLatin1String("true"), Qt::CaseInsensitive)
        == 0;
    // Authorization is requested only when there is a favourite or the stored flag is set, not
    // merely because the app was started.
    if (model.hasAtLeastOneFavorite() || followedGame)
        PushNotificationService::getInstance().requestAuthorizationIfNeeded();

    // An answer that arrives without focus builds nothing: the step stays List, and the return to
    // focus asks for the list again. Empty app data means that a school's data has yet to arrive,
    // so no frame can be built from it.
    if (!m_screenInitialized && APP_IS_IN_FOCUS && !Constants::APP_DATA.isEmpty()) {
        m_step = Step::Done;
        // A pending route fetches its sport first and builds the frame after.
        if (!DeepLinkServer::getInstance().servePendingRoute())
            buildFrame();
    }
}

void AppEntry::listenForStepFailure()
{
    // One listener covers both app data and registration. Action and current step must agree, so
    // the late failure of a registration does not count against a chain that is back at the app
    // data. The answer listener is removed before stepFailed, because a retry adds it anew.
    Stage::instance().addEventListener(Webservice::FAILURE_EVENT, &m_failureListener, [this](const StageEvent &event) {
        const QString action = actionOf(event);
        if (action == ACTION_APP_DATA && m_step == Step::AppData) {
            Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &m_appDataListener);
            stepFailed(Step::AppData, QStringLiteral("getAppData failed"), true);
        } else if (action == ACTION_DEVICE_REGISTER && m_step == Step::DeviceRegister) {
            Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &m_registerListener);
            stepFailed(Step::DeviceRegister, QStringLiteral("deviceRegister failed"), true);
        }
    });
}

void AppEntry::stopListeningForStepFailure()
{
    Stage::instance().removeEventListener(Webservice::FAILURE_EVENT, &m_failureListener);
}

// The common end of every failed step. clientShowedAlert is true when the transfer itself failed
// and the user has been told; for an answer that arrived but was unusable, the alert is shown
// here.
void AppEntry::stepFailed(Step step, const QString &why, bool clientShowedAlert)
{
    m_step = step;
    m_stepInFlight = false;
    stopListeningForStepFailure();
    hideLoading();
    if (!clientShowedAlert)
        showAlert(QString(), Webservice::UNAVAILABLE_MESSAGE);
    // m_pickedSchool is filled only between a pick and its frame. A school just picked therefore
    // leads back to the picker, while a failed start with the stored school gets the retry view.
    if (!m_pickedSchool.isEmpty() && Constants::SCHOOL_LIST_DATA) {
        log().warn(QStringLiteral("{0}; school {1} could not start, back to the school list"), why, m_pickedSchool);
        backToSchoolList();
        return;
    }
    log().warn(QStringLiteral("{0}; the start waits for a retry"), why);
    showRetry();
}

void AppEntry::showRetry()
{
    // Repeated failures share one retry view instead of stacking several.
    if (m_retryView)
        return;
    // Beneath the alert: once it is closed, the start can be asked for again.
    auto *retry = ViewFactory::create<StartRetry>(StartRetry::VIEW, nullptr);
    retry->setObjectName(QStringLiteral("startRetry"));
    retry->setParent(this);
    retry->setParentItem(this);
    retry->setSize(size());
    // The view follows this entry's size. Passing it as the context object ends the connection
    // when the view is destroyed, so the captured pointer is not used afterwards.
    connect(this, &QQuickItem::widthChanged, retry, [this, retry] { retry->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, retry, [this, retry] { retry->setHeight(height()); });
    retry->initialize(Webservice::UNAVAILABLE_MESSAGE);
    connect(retry, &StartRetry::retryRequested, this, [this] { resumeChain(); });
    m_retryView = retry;
}

void AppEntry::removeRetry()
{
    if (m_retryView)
        PopUpManager::dispose(m_retryView);
    // Cleared so that the next failure can create a new view.
    m_retryView = nullptr;
}

// Called by the retry button and by a return to focus. The step is worked out afresh, so a retry
// after a failed registration does not load the app data again.
void AppEntry::resumeChain()
{
    removeRetry();
    showLoading();
    runChainFrom(firstUnfinishedStep());
}

void AppEntry::backToSchoolList()
{
    // No school is in use until the next pick; the one stored stays for the next launch.
    const QString failed = std::exchange(m_pickedSchool, QString());
    // A route into that school would only lead back here.
    RouteManager &routes = RouteManager::getInstance();
    if (const std::optional<RouteVO> route = routes.getPendingRoute(); route && route->schoolId() == failed)
        routes.clearPendingRoute();
    // Emptying the school id and the app data makes firstUnfinishedStep answer Schools again, and
    // the base URL must not name the failed school any longer.
    Constants::SCHOOL_ID = QString();
    Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
    Constants::APP_DATA.clear();
    m_step = Step::Schools;
    // A picker still lying beneath the loading screen is reused; otherwise a new one is made from
    // the list already loaded.
    SetupSchoolListView();
}

// The loader is attached to the parent item when there is one, otherwise to this entry.
// hideLoading makes the same choice and has to stay in step, or it would name a different item.
void AppEntry::showLoading()
{
    if (s_services.loadingScreen)
        s_services.loadingScreen->AddLoader(parentItem() ? parentItem() : this);
}

void AppEntry::hideLoading()
{
    if (s_services.loadingScreen)
        s_services.loadingScreen->RemoveLoader(parentItem() ? parentItem() : this);
}

// ---------------------------------------------------------------- life cycle

void AppEntry::_stageIsInactiveHandler()
{
    APP_IS_IN_FOCUS = false;
}

void AppEntry::_stageIsActiveHandler()
{
    APP_IS_IN_FOCUS = true;
    if (m_screenInitialized) {
        _callAPIGetNotificationsList();
        return;
    }
    // The picker can also be open after a pick, hidden beneath the loading screen. Only without a
    // school id is it really waiting for the user.
    const bool waitingForPick = m_schoolListView && !hasText(Constants::SCHOOL_ID);
    if (m_stepInFlight || waitingForPick)
        return; // its answer, or the user's pick, carries the chain on
    // Reached when nothing is under way, for instance after a failed step or when the list was
    // answered while the app was out of focus.
    resumeChain();
}

void AppEntry::calculateSportTime()
{
    const qint64 now = Application::sinceStart();
    Constants::SPORT_TIME_END = now;
    // A difference of 3500 gives 3.5 here, which qRound64 reports as 4. Without a recorded start
    // the current time stands in for it and the result is 0.
    m_totalSportTime = double(now - Constants::SPORT_TIME_START.value_or(now)) * 0.001;
    GoogleAnalyticsService::getInstance().trackAppTimings(QStringLiteral("User_Engagement"), qRound64(m_totalSportTime),
                                                          QStringLiteral("time_in_the_sport"),
                                                          Constants::PREVIOUS_SELECTED_SPORT);
}

// Tells whether the key was used up. An open drawer takes the back key first; otherwise the key is
// passed on as a button click, which is also sent while no frame stands.
bool AppEntry::keyPressed(int key)
{
    if (!PlatformInfo::isAndroid() || key != Qt::Key_Back)
        return false;
    // The hooks are empty until a frame is built and after it is torn down, and calling an empty
    // one would throw. closeLeftDrawer has no check of its own here, so a frame that supplies
    // isLeftDrawerOpen must supply it too.
    if (m_screenInitialized && m_frameHooks.isLeftDrawerOpen && m_frameHooks.isLeftDrawerOpen()) {
        m_frameHooks.closeLeftDrawer();
        return true;
    }
    // A frame that supplies activeScreenId must also supply sectionBackName, which is called below
    // without a check.
    const bool onSportSection = m_screenInitialized && m_frameHooks.activeScreenId
                                && m_frameHooks.activeScreenId() == Constants::APP_ENTRY_INTERNAL;
    // On the sport section the key is the back button its header shows.
    Stage::instance().dispatchEvent(
        Commands::BUTTON_CLICKED,
        QVariantMap{
            {QStringLiteral("btnName"), onSportSection ? m_frameHooks.sectionBackName() : Commands::BACK_EXTERNAL}});
    return true;
}

bool AppEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Stays false unless keyPressed returns true, so a key that was not handled goes on to the
        // default processing.
        bool taken = false;
        UncaughtErrors::guard(QStringLiteral("key"),
                              [&] { taken = keyPressed(static_cast<QKeyEvent *>(event)->key()); });
        if (taken) {
            event->accept();
            return true; // the platform would leave the app
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

// ---------------------------------------------------------------- school change

void AppEntry::forgetSchool()
{
    BannerAdsRotatorManager::dispose();
    m_globalTextureCache = std::make_unique<TextureCache>();
    // The assignment above has just destroyed the old cache, so the global must be pointed at the
    // new one straight away.
    Constants::GLOBAL_TEXTURE_CACHE = m_globalTextureCache.get();
    Constants::SCHOOL_LOGO_URL = QString();
    if (s_services.commonFunctions)
        s_services.commonFunctions->textureRepositoryClear(false);
    // The frame is built only from the new school's own app data.
    Constants::APP_DATA.clear();
}

// Takes picks from the school picker and calls from routes. Choosing the school already in use
// reloads nothing; another school drops the old one's data and frame and starts again at the app
// data.
void AppEntry::OnSchoolIDSelected(const QVariant &data)
{
    if (!data.isValid() || data.isNull())
        return;
    const QVariant id = schoolIdOf(data);
    log().info(QStringLiteral("SCHOOL_ID : {0}"), id);
    if (!hasText(id))
        return; // nothing to switch to: the school shown stays
    const QString schoolId = Toolbelt::toText(id);

    if (hasText(Constants::SCHOOL_ID) && Constants::SCHOOL_ID == schoolId) {
        // A non-empty m_pickedSchool means this school's start is not finished, and buildFrame
        // will store the id when it is. Otherwise it can be stored right away.
        if (m_pickedSchool.isEmpty())
            Shared_Object::updateOther(QStringLiteral("SCHOOL_ID"), schoolId);
        if (!m_screenInitialized)
            return; // the chain builds the frame
        const QVariant list = Constants::APP_DATA.value(QStringLiteral("sport_list"));
        // With sports to show, a pending route has precedence over the first sport's section.
        // Without them there is no section to open and the drawer is toggled instead.
        if (Toolbelt::isList(list) && !list.toList().isEmpty()) {
            if (DeepLinkServer::getInstance().servePendingRoute())
                return;
            if (!selectFirstSport())
                return;
            if (m_frameHooks.showSportSection)
                m_frameHooks.showSportSection();
        } else if (m_frameHooks.toggleLeftDrawer) {
            m_frameHooks.toggleLeftDrawer();
        }
        return;
    }

    // Only a change from one school to another leaves something behind to clear.
    if (hasText(Constants::SCHOOL_ID))
        forgetSchool();
    Constants::SCHOOL_ID = schoolId;
    Constants::BASE_URL = ConfigReader::baseUrlWithSchool();
    // Stored once its start has built the frame: a school that cannot start
    // must not come back at the next launch.
    m_pickedSchool = schoolId;

    removeRetry();
    showLoading();
    // Lowering the flag makes the coming list answer build a new frame instead of counting as a
    // refresh.
    if (m_screenInitialized) {
        teardownFrame();
        m_screenInitialized = false;
    }
    // A pre-frame picker stays beneath the loading screen until the frame stands.
    if (s_services.textFileManager)
        s_services.textFileManager->eraseSavedDataFiles();
    // The school list step is left out, as the school is already decided. The chain runs on from
    // here to the list and the new frame.
    requestAppData();
}

// ---------------------------------------------------------------- the frame

void AppEntry::buildFrame()
{
    // A start with the stored school has an empty m_pickedSchool and needs no writing. The check
    // must come before the clear below.
    if (!m_pickedSchool.isEmpty() && m_pickedSchool == Constants::SCHOOL_ID)
        Shared_Object::updateOther(QStringLiteral("SCHOOL_ID"), m_pickedSchool);
    m_pickedSchool.clear();
    removeSchoolListView();
    removeRetry();
    hideLoading();
    // The screens fill the hooks along with building the frame. activeScreenId must be among them,
    // as the log line below calls it without a check.
    m_frame = s_screens.buildFrame(*this, m_frameHooks);
    m_screenInitialized = true;
    log().info(QStringLiteral("Frame built for {0}, first screen {1}"),
               Constants::APP_DATA.value(QStringLiteral("school_name")), m_frameHooks.activeScreenId());
}

void AppEntry::_showScreenAfterDeepLinkAPICalls()
{
    // Before the first frame the hooks are empty, hence the check; in a running app the drawer
    // would otherwise stay open over the route's section.
    if (m_frameHooks.closeLeftDrawer)
        m_frameHooks.closeLeftDrawer();
    if (!m_screenInitialized) {
        // With a route pending the drawer stays closed; a first run shows the welcome screen first.
        buildFrame();
        return;
    }
    // The frame already stands, so the route needs only a new sport section in it.
    if (m_frame && m_frameHooks.newSportSection)
        m_frameHooks.newSportSection();
}

void AppEntry::teardownFrame()
{
    // Emptied before the frame is disposed of, so that a back key or a route cannot reach a
    // vanishing frame through them.
    m_frameHooks = {};
    if (m_frame) {
        // The global falls back to this entry before the frame goes, so that it keeps naming an
        // existing item.
        if (Constants::APP_ENTRY_EXTERNAL_INSTANCE == m_frame)
            Constants::APP_ENTRY_EXTERNAL_INSTANCE = this;
        PopUpManager::dispose(m_frame);
    }
    m_frame = nullptr;
}

void AppEntry::SetupSchoolListView()
{
    // A second call leaves the open picker, and whatever the user has done in it, as it is.
    if (m_schoolListView)
        return;
    hideLoading();
    // The picker is this entry's child, at its size.
    QQuickItem *picker = s_screens.makeSchoolPicker(*this);
    picker->setSize(size());
    // Later size changes are passed on by hand, and the connections end with the picker, which is
    // their context object.
    connect(this, &QQuickItem::widthChanged, picker, [this, picker] { picker->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, picker, [this, picker] { picker->setHeight(height()); });
    m_schoolListView = picker;
}

void AppEntry::removeSchoolListView()
{
    if (m_schoolListView)
        PopUpManager::dispose(m_schoolListView);
    // Reset because SetupSchoolListView makes no new picker while this is set, and the return to
    // focus reads it to see whether a pick is awaited.
    m_schoolListView = nullptr;
}
