#pragma once

#include "common/Alert.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class APIService;
class AssetManager;
class CacheableTexture;
class CommonFunctions;
class LoadingScreen;
class TextFileManager;
class TextureCache;
struct StageEvent;

// The application frame: the root item that lives for the whole run. It is the
// one place where the shared services are reached (the statics below, filled
// by Start and kept through school changes) and where the web-service clients
// and the screens tell the user something (showMesg, showErrorMesg).
//
// Start runs the bootstrap chain: the school list (school-picker builds), the
// app data, the device registration when no user id is stored, and the
// favourites; its end builds the frame. A step that fails leaves the chain
// where it stood behind a screen that tries it again (as does the next
// activation of the app); a picked school that cannot start leads back to the
// school picker instead, and a school is stored only once its frame stands.
class AppEntry : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The time spent in the sport shown last, in seconds.
    Q_PROPERTY(double totalSportTime READ totalSportTime)
    // The number the alert's "Call" option dials.
    Q_PROPERTY(QString callNo READ callNo)

public:
    // The steps of the chain, in order.
    enum class Step { Schools, AppData, DeviceRegister, List, Done };
    Q_ENUM(Step)

    // The app's activity as the stage announces it.
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString SCHOOL_ID_SELECTED = QStringLiteral("SchoolIDSelected");
    static inline const QString ACTION_APP_DATA = QStringLiteral("getAppData");
    static inline const QString ACTION_DEVICE_REGISTER = QStringLiteral("deviceRegister");

    explicit AppEntry(QQuickItem *parent = nullptr);
    ~AppEntry() override;

    static AssetManager *assets();
    static CommonFunctions *commonFunctions();
    static CacheableTexture *cacheableTexture();
    static LoadingScreen *loadingScreen();
    static TextFileManager *textFileManager();
    static bool APP_IS_IN_FOCUS;
    // The frame's tap-catching overlay beside the open menu drawer; none until the frame is built.
    static QPointer<QQuickItem> overlay;

    // A call prompt for a phone number: "btnName" dials, "Cancel" closes.
    Q_INVOKABLE void showMesg(const QString &heading, const QString &mesg,
                              const QString &btnName = QStringLiteral("OK"));
    // A one-button notice titled with the message.
    Q_INVOKABLE void showErrorMesg(const QString &heading, const QString &mesg,
                                   const QString &btnName = QStringLiteral("OK"));

    struct Services
    {
        AssetManager *assets = nullptr;
        CommonFunctions *commonFunctions = nullptr;
        CacheableTexture *cacheableTexture = nullptr;
        LoadingScreen *loadingScreen = nullptr;
        TextFileManager *textFileManager = nullptr;
    };
    // Start fills these once; tests install their own.
    static void setServices(const Services &services);

    // Once, when the assets have loaded and the configuration has been applied.
    void Start(AssetManager *assets);
    bool isStarted() const { return m_started; }

    // The time spent in the sport shown last, reported to analytics.
    void calculateSportTime();

    // A pick of the school pickers, or a route's school: data holds `id`
    // (or `data` holding `id`).
    void OnSchoolIDSelected(const QVariant &data);

    // The platform's back key (Android); true when it was taken.
    bool keyPressed(int key);

    Step step() const { return m_step; }
    // Whether the chain has sent its first request.
    bool chainHasRun() const { return m_chainRan; }
    bool screenInitialized() const { return m_screenInitialized; }
    // The frame while it is built.
    QQuickItem *frame() const { return m_frame; }

    // What the chain and the back key ask of the frame; the frame's builder fills it.
    struct FrameHooks
    {
        std::function<bool()> isLeftDrawerOpen;
        // Closes the drawer and hides both tap-catching overlays.
        std::function<void()> closeLeftDrawer;
        std::function<QString()> activeScreenId;
        // What the sport section's header back button sends.
        std::function<QString()> sectionBackName;
        // A pick of the school shown: the drawer opens and a new sport section
        // becomes the outer navigator's only screen.
        std::function<void()> showSportSection;
        std::function<void()> toggleLeftDrawer;
        // A new sport section becomes the outer navigator's only screen; the drawer stays as it is.
        std::function<void()> newSportSection;
    };
    // What only the screens, a layer above, make for the entry: the app
    // installs them once before the first Start (EntryScreens::install).
    struct Screens
    {
        // Builds the frame as a child item of the entry, with its first
        // screen, and fills the hooks that drive it.
        std::function<QQuickItem *(AppEntry &entry, FrameHooks &hooks)> buildFrame;
        // The school picker shown before the frame; the entry makes it its child.
        std::function<QQuickItem *(AppEntry &entry)> makeSchoolPicker;
        // The account session hears the end of a session while the entry runs.
        std::function<void()> listenForSessionEnd;
        std::function<void()> stopListeningForSessionEnd;
    };
    static void setScreens(Screens screens);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double totalSportTime() const { return m_totalSportTime; }
    QString callNo() const { return m_callNo; }

    void createSharedServices(AssetManager *assets);
    void writeGeometry();

    // The chain.
    void runChainFrom(Step step);
    void requestSchools();
    void onSchoolsAnswer(const QVariant &data);
    void requestAppData();
    void OnWebServiceResponse(const StageEvent &event);
    void requestDeviceRegister();
    void OnWebServiceResponseDeviceRegister(const StageEvent &event);
    void _callAPIGetNotificationsList();
    void _getListAPIResponseHandler(const QVariant &data);
    void forgetUnknownUser();
    void listenForStepFailure();
    void stopListeningForStepFailure();
    // The step could not be done: the loading screen gives way to the alert.
    void stepFailed(Step step, const QString &why, bool clientShowedAlert);
    // A picked school could not start: the pre-frame picker asks again.
    void backToSchoolList();
    // Any other step: a screen that runs it again.
    void showRetry();
    void removeRetry();
    void resumeChain();
    void showLoading();
    void hideLoading();
    Step firstUnfinishedStep() const;

    void _stageIsInactiveHandler();
    void _stageIsActiveHandler();

    void forgetSchool();
    // False (and reported) when the first sport of the app data is no record.
    bool selectFirstSport();

    // The only places that know the frame and the pre-frame picker.
    void buildFrame();
    // A deep link's sport (and student) are in: a new sport section applies the route.
    void _showScreenAfterDeepLinkAPICalls();
    void teardownFrame();
    void SetupSchoolListView();
    void removeSchoolListView();

    void showDialog(const QString &title, const QList<DialogOption> &options, DialogChoice choice);

    static Services s_services;
    static Screens s_screens;

    bool m_started = false;
    Step m_step = Step::Schools;
    // A request of the chain is on its way; the step it belongs to.
    bool m_stepInFlight = false;
    bool m_chainRan = false;
    // A registration after a "getList" that did not know the user; one at a time.
    bool m_reregistered = false;
    // A school picked (or switched to) whose start has not built the frame yet.
    QString m_pickedSchool;
    // The school whose favourites were asked for last.
    QString m_listSchool;
    bool m_screenInitialized = false;
    double m_totalSportTime = 0;
    QString m_callNo;
    AlertCloser m_alert;

    // Owned by this frame (children): the two bootstrap clients.
    APIService *m_getSchoolListAPIService = nullptr;
    APIService *m_getlistAPIService = nullptr;
    // The frame and the pre-frame picker are child items of this frame.
    QPointer<QQuickItem> m_frame;
    QPointer<QQuickItem> m_schoolListView;
    QPointer<QQuickItem> m_retryView; // a StartRetry
    QPointer<QQuickItem> m_background;
    FrameHooks m_frameHooks;
    // Owners of the chain's stage listeners: two answers share one event name.
    QObject m_appDataListener;
    QObject m_registerListener;
    QObject m_failureListener;
    // Banner pictures of the school shown; replaced on a school change.
    std::unique_ptr<TextureCache> m_globalTextureCache;
};
