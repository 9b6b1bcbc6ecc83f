/*
 * Start-up runs along two paths that meet in StartGame. The constructor settles storage, version
 * and identity, then builds the window and starts the asset load, while a zero timer leaves the
 * configuration to the event loop. Each path records its result in a flag, and StartGame acts only
 * once the configuration has been read, the assets are loaded and an AppEntry exists. Once
 * running, the object listens to the stage's activate and deactivate events to time each stretch
 * in the foreground. Much of the state lives in Constants, so the order of the constructor's steps
 * matters.
 */
#include "app/Main.h"

#include "common/Alert.h"
#include "common/LoadingScreen.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "app/AppServices.h"
#include "core/Application.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "images/AssetManager.h"
#include "managers/DeepLinkServer.h"
#include "images/Fonts.h"
#include "managers/TransportNotices.h"
#include "platform/DeviceUtilsPlugin.h"
#include "platform/PlatformInfo.h"
#include "screens/frame/EntryScreens.h"
#include "services/GoogleAnalyticsService.h"
#include "services/PushNotificationService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableTexture.h"
#include "utils/ImageCacheFiles.h"
#include "core/Logger.h"
#include "utils/PhotoDownloadQueue.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

namespace {
const Logger &log()
{
    static const Logger logger("Main");
    return logger;
}

const QUrl kWindow(QStringLiteral("qrc:/Athletics/AppWindow.qml"));
const QUrl kLaunchImageView(QStringLiteral("qrc:/Athletics/views/LaunchImageView.qml"));
// Counted from the moment the picture is put on its layer; the fade follows, so the picture is
// gone after about 3.8 seconds.
constexpr int kLaunchImageMs = 3000;
const QString kNotificationCenterItemSelected = QStringLiteral("NotificationCenterItemIsSelected");
constexpr double kLaunchFadeSeconds = 0.8;

QString canonical(const QString &path)
{
    // canonicalFilePath() returns an empty string for a path that does not exist, so such a path
    // falls back to its cleaned absolute form.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : resolved;
}

// Compares text only, so both paths must already be canonical. A folder counts as inside itself.
// The added slash keeps "/data/app2" from passing as inside "/data/app"; the root already ends in
// one.
bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Removes a file, a link (never what it points at) or a folder with everything in it.
bool removeEntry(const QFileInfo &entry)
{
    // The link test must come first: isDir() follows links, so a link to a folder would otherwise
    // be walked and its target emptied.
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.absoluteFilePath());
    QDir dir(entry.absoluteFilePath());
    bool ok = true;
    const QFileInfoList children =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Recursion goes first in the expression, so one failed child does not stop the others from
    // being tried.
    for (const QFileInfo &child : children)
        ok = removeEntry(child) && ok;
    // rmdir() removes only an empty folder, so any child left behind makes this fail as well.
    return dir.rmdir(entry.absoluteFilePath()) && ok;
}

// Where the logos of earlier runs are cached.
QString logoFolder()
{
    return QDir(PlatformInfo::appStorageDir()).filePath(ImageCacheFiles::LOGO_FOLDER);
}

// Seconds are rounded to a whole number: 12.6 is sent as 13.
void reportTiming(const QString &event, double seconds)
{
    GoogleAnalyticsService::getInstance().trackAppTimings(QStringLiteral("User_Engagement"), qRound64(seconds), event);
}
} // namespace

qint64 Main::getTimer()
{
    return Application::sinceStart();
}

Main::Main(const LaunchOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    Application::sinceStart();
    // What only the screens can make for the app entry and the deep links.
    EntryScreens::install();
    // The fonts' first registration reads the machine's font configuration:
    // a worker does it while the window is built.
    Fonts::startRegistering();
    // Uncaught errors reach the log and the diagnostics post; the app's
    // activity reaches the stage; the transport's notices reach the screen.
    // Once per process, however many starts a test makes.
    static const bool connected = [] {
        // Without a QGuiApplication instance the app services stay unconnected; the transport's
        // notices are attached either way.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            AppServices::connect(*app);
        TransportNotices::attach();
        return true;
    }();
    Q_UNUSED(connected);

    // Both storage locations are set before getAppVersion(), which reads the stored version and
    // may empty the storage folder.
    PlatformInfo::setAppStorageDir(options.storageDir);
    Shared_Object::setStorageDir({});
    getAppVersion();

    showLaunchImage();
    // Set before the window is built, so code that runs while the QML loads can already reach this
    // object.
    Constants::MAIN_CLASS = this;
    Constants::APP_TIME_START = getTimer();
    detectPlatform();
    Constants::DEVICE_ID_UNIQUE_ID = QStringLiteral("123");

    // Read only after the version check, so an identity counts only if it is still stored then. A
    // new one is made once and written back, which keeps it the same on later starts.
    const QVariant deviceId = Shared_Object::getFromOther(QStringLiteral("DEVICE_ID"));
    if (!deviceId.isValid() || deviceId.isNull()) {
        Constants::DEVICE_ID = generateUniqueId();
        Shared_Object::updateOther(QStringLiteral("DEVICE_ID"), Constants::DEVICE_ID);
    } else {
        Constants::DEVICE_ID = Toolbelt::toText(deviceId);
    }
    // A school stored by an earlier run can satisfy the school check in onLoaderComplete().
    const QVariant schoolId = Shared_Object::getFromOther(QStringLiteral("SCHOOL_ID"));
    if (Toolbelt::hasValue(schoolId, true))
        Constants::SCHOOL_ID = Toolbelt::toText(schoolId);

    // The configuration arrives after construction, like any packaged file.
    QTimer::singleShot(0, this, [this] { onLoaderComplete(); });
    Constants::photoDownloadQueue = new PhotoDownloadQueue(this);

    // Runs inside the constructor, so the caller can ask failed() as soon as the object is made.
    LoaderInfoCompleteHandler();
}

Main::~Main()
{
    // The stage outlives this object and its listeners capture this, so they are removed before
    // anything is torn down.
    Stage::instance().removeEventListener(AppEntry::DEACTIVATE, this);
    Stage::instance().removeEventListener(AppEntry::ACTIVATE, this);
    Stage::instance().removeEventListener(kNotificationCenterItemSelected, this);
    // The window and AppEntry go with the engine.
    if (m_launchImage)
        PopUpManager::dispose(m_launchImage);
    // Reset by hand so that the window goes while the other members still exist. Left to member
    // destruction, the engine would go after m_window, m_appEntry and m_launchImage, which are
    // declared later and so destroyed earlier.
    m_engine.reset();
}

// ---------------------------------------------------------------- version reset

void Main::getAppVersion()
{
    Constants::currentVersion = PlatformInfo::applicationVersion();
    // On a first run nothing is stored and the text becomes "undefined", which differs from the
    // current version, so the clearing runs then too. The comparison is plain inequality: going
    // back to an older version also clears.
    const QVariant storedVersion = Shared_Object::getFromOther(VERSION_KEY);
    const QString text = storedVersion.isValid() ? Toolbelt::textForm(storedVersion) : QStringLiteral("undefined");
    if (text != Constants::currentVersion) {
        if (!text.isEmpty())
            log().info(QStringLiteral("Version mismatch, will clear all storage"));
        QString why;
        // A refusal is logged and start-up goes on; the key-value stores are reset in either case.
        if (!clearStorageDir(PlatformInfo::appStorageDir(), &why))
            log().error(QStringLiteral("The app storage was not cleared: {0}"), why);
        Shared_Object::clearAllExceptLogin();
    }
    // Written after the clearing, so a start cut short in the middle still finds the old version
    // next time and clears again.
    Shared_Object::updateOther(VERSION_KEY, Constants::currentVersion);
}

// The guards run from cheapest to most specific, and nothing is deleted until all of them have
// passed. A folder that does not exist counts as success, a blank path as a refusal.
bool Main::clearStorageDir(const QString &dir, QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (dir.trimmed().isEmpty())
        return refuse(QStringLiteral("no storage directory"));
    const QFileInfo info(dir);
    if (!info.exists())
        return true; // nothing stored yet
    if (!info.isDir())
        return refuse(QStringLiteral("the storage path is not a folder"));
    // Links and ".." are resolved first, so the comparisons below see one spelling for each
    // folder.
    const QString folder = canonical(dir);
    const QString home = canonical(QDir::homePath());
    // The test asks whether home lies inside the folder, not the reverse: "/home" is refused when
    // home is "/home/user", while "/home/user/data" passes on to the next check.
    if (folder == QLatin1String("/") || folder == home || isInside(home, folder))
        return refuse(QStringLiteral("the storage directory is the root or holds the home folder"));
    if (isInside(canonical(PlatformInfo::applicationDir()), folder))
        return refuse(QStringLiteral("the storage directory holds the application"));

    // Hidden and system entries are listed too, so a folder counts as empty below only if it
    // really holds nothing.
    QDir root(folder);
    const QFileInfoList entries =
        root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The app's own folder: where the platform keeps this app's data, or one
    // the app has already written its stores into (or that is still empty).
    const QString platformFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The emptiness test on platformFolder matters: canonical() turns an empty path into the
    // working directory, which could then match by accident.
    const bool own = (!platformFolder.isEmpty() && folder == canonical(platformFolder)) || entries.isEmpty()
                     || QFileInfo(root.filePath(Shared_Object::FOLDER_NAME)).isDir();
    if (!own)
        return refuse(QStringLiteral("the storage directory is not the app's own folder"));

    bool ok = true;
    for (const QFileInfo &entry : entries) {
        // The key-value folder is left in place here; getAppVersion() resets its content
        // separately through Shared_Object.
        if (entry.fileName() == Shared_Object::FOLDER_NAME)
            continue;
        // The removal stands before "&& ok" so that it still runs after an earlier failure; as
        // much as possible is deleted and the failure is reported at the end.
        ok = removeEntry(entry) && ok;
    }
    if (!ok)
        return refuse(QStringLiteral("some stored files could not be deleted"));
    return true;
}

// ---------------------------------------------------------------- identity

void Main::detectPlatform()
{
    const QString platform = PlatformInfo::platform();
    // 1 stands for iOS and 0 for every other platform, desktop included.
    Constants::DEVICE = platform == PlatformInfo::IOS ? 1 : 0;
    Constants::DEVICE_TYPE = platform;
    Constants::IS_ANDROID = platform == PlatformInfo::ANDROID;
}

// Prefers the device's own identifier and falls back to digits built from the clock and a random
// number.
QString Main::generateUniqueId()
{
    const QString idfv = getDeviceIdfv();
    if (!idfv.trimmed().isEmpty())
        return idfv;
    static const Logger fallback("generateUniqueId");
    fallback.warn(QStringLiteral("Will use fallback unique ID"));
    // One reading of the clock feeds all the parts, so they cannot straddle a change of second or
    // day.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    QString id;
    // The parts are joined without padding, and the month counts from 0. 5 March 2024,
    // 14:07:09.030 gives "5", "2", "2024", "14", "7", "9", "30", so the id begins "522024147930";
    // the milliseconds since the epoch and a number from 0 to 999998 follow.
    for (const qint64 part : {qint64(date.day()), qint64(date.month() - 1), qint64(date.year()), qint64(time.hour()),
                              qint64(time.minute()), qint64(time.second()), qint64(time.msec()),
                              now.toMSecsSinceEpoch(), qint64(QRandomGenerator::global()->bounded(999999))})
        id += QString::number(part);
    return id;
}

// ---------------------------------------------------------------- launch picture

Main::LaunchPicture Main::launchPictureFor(const QSize &resolution, bool portrait)
{
    // The rows expect the size as width by height of the upright screen; 2208 x 1242 matches none
    // of them.
    const int x = resolution.width();
    const int y = resolution.height();
    // These rows choose the file by orientation and leave all flags false; the phone rows below
    // ignore the orientation.
    auto tablet = [portrait](const char *upright, const char *sideways) {
        return LaunchPicture{QString::fromLatin1(portrait ? upright : sideways)};
    };
    auto phone = [](const char *name, bool likeX = false, bool xsMax = false, bool xr = false) {
        return LaunchPicture{QString::fromLatin1(name), true, likeX, xsMax, xr};
    };
    if (x == 1242 && y == 2208)
        return tablet("Default-414w-736h@3x.png", "Default-414w-736h-Landscape@3x.png");
    if (x == 1536 && y == 2048)
        return tablet("Default-Portrait@2x~ipad.png", "Default-Landscape@2x~ipad.png");
    if (x == 2048 && y == 2732)
        return tablet("Default-Portrait@2x.png", "Default-Landscape@2x.png");
    if (x == 768 && y == 1024)
        return tablet("Default-Portrait~ipad.png", "Default-Landscape~ipad.png");
    if (x == 1125 && y == 2436)
        return phone("Default-812h@3x~iphone.png", true);
    if (x == 1242 && y == 2688)
        return phone("Default-414w-896h@3x~iphone.png", true, true);
    // Sets only the iphoneXr flag, not likeIphoneX, so code that cares about both kinds of screen
    // must test both, as the alert box does.
    if (x == 828 && y == 1792)
        return phone("Default-896h@2x~iphone.png", false, false, true);
    // Matches on width alone, whatever the height.
    if (x == 750)
        return phone("Default-375w-667h@2x.png");
    // Must stand before the next row, which takes any other height at width 640.
    if (x == 640 && y == 1136)
        return phone("Default-568h@2x.png");
    if (x == 640)
        return phone("Default@2x.png");
    if (x == 320)
        return phone("Default.png");
    return {};
}

void Main::showLaunchImage()
{
    if (!PlatformInfo::isIOS())
        return;
    // Without a screen the picture is chosen as for portrait.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool portrait = !screen || screen->orientation() == Qt::PortraitOrientation
                          || screen->orientation() == Qt::InvertedPortraitOrientation;
    const LaunchPicture picture = launchPictureFor(PlatformInfo::screenResolution(), portrait);
    // The flags are copied before the name is tested, so a size without a row sets them to false.
    Constants::IS_LIKE_IPHONEX = picture.likeIphoneX;
    Constants::IS_IPHONEXS_MAX = picture.iphoneXsMax;
    Constants::IS_IPHONEXR = picture.iphoneXr;
    if (picture.name.isEmpty())
        return;
    const QString path = QDir(PlatformInfo::applicationDir()).filePath(picture.name);
    if (QFileInfo(path).isFile())
        m_launchPicturePath = path; // shown once the window stands
}

void Main::removeLaunchImageWithTransition()
{
    if (!m_launchImage)
        return;
    // The fade holds its own guarded pointer, because the item can be disposed of before the last
    // step. At progress 0.25 the opacity is 0.75.
    QPointer<QQuickItem> image = m_launchImage;
    FrameClock::instance().tween(
        kLaunchFadeSeconds, m_launchImage,
        [image](double progress) {
            if (image)
                image->setOpacity(1 - progress);
        },
        [this] { removeLaunchImage(); });
}

void Main::removeLaunchImage()
{
    if (m_launchImage)
        PopUpManager::dispose(m_launchImage);
    // Cleared by hand, so the member reads as gone whatever moment the item itself is deleted.
    m_launchImage = nullptr;
    if (!m_assetLoaded)
        log().info(QStringLiteral("Still loading the assets"));
}

// ---------------------------------------------------------------- configuration

void Main::onLoaderComplete()
{
    // A configuration file named in the launch options replaces the packaged one.
    const QString path = m_options.configFile.isEmpty()
                             ? QDir(PlatformInfo::applicationDir()).filePath(QStringLiteral("assets/config.txt"))
                             : m_options.configFile;
    const ConfigReader::Result config = ConfigReader::applyFile(path);
    // Set even when reading failed: StartGame() waits for this flag, and it is StartGame() that
    // shows the error.
    m_configRead = true;
    // Holds the first problem found; the later tests are skipped. A school is required only when
    // the user will not be asked to select one.
    QString missing;
    if (!config.ok)
        missing = config.error;
    else if (!Toolbelt::hasValue(Constants::BASE_URL_FOR_POST, true))
        missing = QStringLiteral("The configuration has no base_url");
    else if (!Toolbelt::hasValue(Constants::API_ID, true))
        missing = QStringLiteral("The configuration has no api_key");
    else if (!Constants::SHOW_SCHOOL_SELECTION && !Toolbelt::hasValue(Constants::SCHOOL_ID, true))
        missing = QStringLiteral("The configuration has neither school_id nor showSchoolSelection");
    if (!missing.isEmpty()) {
        log().fatal(QStringLiteral("{0}"), missing);
        m_configOk = false;
        // With m_configOk false this leads to the alert instead of the start, at once or when the
        // assets are in. Push is not initialized on this path.
        StartGame();
        return;
    }
    m_configOk = true;
    if (config.storeSchoolId)
        Shared_Object::updateOther(QStringLiteral("SCHOOL_ID"), config.schoolId);
    PushNotificationService &push = PushNotificationService::getInstance();
    if (PlatformInfo::isAndroid())
        push.androidSenderId = config.androidSenderId;
    // Connected before initialize(), so a payload announced during initialization is not missed.
    connect(&push, &PushNotificationService::pushPayloadAvailable, this, &Main::_onPushPayload, Qt::UniqueConnection);
    push.initialize();
    StartGame();
}

// ---------------------------------------------------------------- display

void Main::LoaderInfoCompleteHandler()
{
    // Qt Quick Controls takes its style before the first QML that uses it is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    LoadingScreen::setFrameNameSource(
        [](const QString &prefix) { return AssetManager::instance().textureNames(prefix); });
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The image provider and the view factory must know the engine before load(), since the
    // window's QML is built inside that call.
    AssetManager::registerImageProvider(*m_engine);
    ViewFactory::setEngine(m_engine.get());
    m_engine->load(kWindow);
    // load() returns nothing; a QML error shows only as an empty list of root objects.
    if (m_engine->rootObjects().isEmpty()) {
        log().fatal(QStringLiteral("The window could not be built"));
        // Returning here means no listeners and no asset load, and m_appEntry stays null, so
        // StartGame() never gets past its first test.
        m_failed = true;
        return;
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window || !(m_appEntry = m_window->findChild<AppEntry *>())) {
        log().fatal(QStringLiteral("The window holds no app entry"));
        m_failed = true;
        return;
    }
    // The launch picture below is created on the pop-up layer, so the window is attached first.
    PopUpManager::instance().attachToWindow(m_window, m_engine.get());
    if (!m_launchPicturePath.isEmpty()) {
        m_launchImage = PopUpManager::instance().createOnLayer(kLaunchImageView,
                                                               {{QStringLiteral("picture"), m_launchPicturePath}});
        QTimer::singleShot(kLaunchImageMs, this, [this] { removeLaunchImageWithTransition(); });
    }
    // These three registrations are matched by the removals in the destructor; a listener added
    // here needs one there.
    Stage::instance().addEventListener(kNotificationCenterItemSelected, this,
                                       [this](const StageEvent &event) { _onNotificationCenterItemSelected(event); });
    Stage::instance().addEventListener(AppEntry::DEACTIVATE, this,
                                       [this](const StageEvent &) { stage_deactivateHandler(); });
    Stage::instance().addEventListener(AppEntry::ACTIVATE, this,
                                       [this](const StageEvent &) { stage_activateHandler(); });
    RootCreatedHandler();
}

// A tapped notification, or a tapped entry of the notification centre, becomes the pending route.
void Main::_onPushPayload(const QVariantMap &route)
{
    DeepLinkServer::getInstance().onPushPayload(route);
}

void Main::_onNotificationCenterItemSelected(const StageEvent &event)
{
    DeepLinkServer::getInstance().onNotificationCenterItemSelected(event.data);
}

void Main::reCalculateStageSize()
{
    if (!m_window)
        return;
    const QQuickItem *stage = m_window->contentItem();
    // A content item without a size yet gives way to the window's own size. The scale follows the
    // width alone: a stage 621 wide gives 0.5.
    Constants::STAGE_WIDTH = stage->width() > 0 ? stage->width() : m_window->width();
    Constants::STAGE_HEIGHT = stage->height() > 0 ? stage->height() : m_window->height();
    Constants::SCALE_FACTOR = Constants::STAGE_WIDTH / 1242.0;
}

void Main::RootCreatedHandler()
{
    reCalculateStageSize();
    LoadAssets();
}

void Main::LoadAssets()
{
    AssetManager &assets = AssetManager::instance();
    AssetManager::registerFonts();
    // Connected before the first folder is requested, so the signal cannot be missed; single-shot,
    // so later loads do not run AssetsLoaded() again.
    connect(
        &assets, &AssetManager::loaded, this, [this] { AssetsLoaded(); }, Qt::SingleShotConnection);
    const QString textures = QDir(PlatformInfo::applicationDir()).filePath(QStringLiteral("assets/textures/"));
    assets.loadFolder(textures + QStringLiteral("common"));
    // Logos cached by earlier runs are found by name at once (not on Android).
    if (!PlatformInfo::isAndroid())
        assets.loadFolder(logoFolder(), 3, CacheableTexture::LOGO_BOX);
    assets.loadFolder(textures + QStringLiteral("uhd"));
}

void Main::AssetsLoaded()
{
    // Set before StartGame(), which tests it.
    m_assetLoaded = true;
    if (!m_launchImage)
        log().warn(LAUNCH_IMAGE_NOT_FOUND);
    StartGame();
}

// Called when the configuration has been read and again when the assets are loaded; whichever
// comes last gets through. The isStarted() test keeps a further call from starting twice.
void Main::StartGame()
{
    // Start's first request reads the configuration: both must be there.
    if (!m_assetLoaded || !m_configRead || !m_appEntry || m_appEntry->isStarted())
        return;
    // AppEntry is left unstarted after this alert, and started() is not emitted.
    if (!m_configOk) {
        showAlert(QStringLiteral("Error"), CONFIGURATION_MISSING);
        return;
    }
    m_appEntry->Start(&AssetManager::instance());
    emit started();
}

// ---------------------------------------------------------------- time in the app

void Main::stage_deactivateHandler()
{
    // Nothing to report before the start has sent its first request.
    if (!m_appEntry || !m_appEntry->chainHasRun())
        return;
    // Marks that a stretch was reported, which lets the next activation restart the clocks.
    m_awaitingActivation = true;
    // With a start at 2000 ms and an end at 14600 ms the total is 12.6 seconds. A missing start
    // falls back to the end and gives 0. The total covers the latest stretch, not the sum of all.
    Constants::APP_TIME_END = getTimer();
    m_totalAppTime =
        double(*Constants::APP_TIME_END - Constants::APP_TIME_START.value_or(*Constants::APP_TIME_END)) * 0.001;
    reportTiming(QStringLiteral("time_in_the_app"), m_totalAppTime);
    if (Constants::SPORT_TIME_START && m_appEntry)
        m_appEntry->calculateSportTime();
}

void Main::stage_activateHandler()
{
    // Reads and clears the mark in one step. If the deactivation came before the first request,
    // nothing was reported, and the old start time stays so that the first report counts from
    // there.
    if (!std::exchange(m_awaitingActivation, false))
        return;
    // Both clocks restart here, which keeps the time in the background out of the next report.
    Constants::APP_TIME_START = getTimer();
    Constants::SPORT_TIME_START = getTimer();
}
