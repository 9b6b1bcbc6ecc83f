#pragma once

#include "core/LaunchOptions.h"
#include "views/AppEntry.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QQuickWindow>

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;

// The start-up object: made once at launch, it prepares everything that exists
// before the first screen (uncaught errors, the storage reset after an update,
// platform and device identity, the configuration, push, the window with its
// AppEntry, the stage geometry, fonts and textures) and then hands over to
// AppEntry::Start. Afterwards it reports the time spent in the app whenever the
// app goes to the background.
class Main : public QObject
{
    Q_OBJECT
    // For the layers below, which reach the start-up object as Constants::MAIN_CLASS.
    Q_PROPERTY(AppEntry *appEntry READ appEntry)
    Q_PROPERTY(bool assetLoaded READ assetLoaded)
    Q_PROPERTY(double totalAppTime READ totalAppTime)

public:
    static inline const QString VERSION_KEY = QStringLiteral("appVersionTesting");
    static inline const QString CONFIGURATION_MISSING = QStringLiteral("Configuration missing");
    static inline const QString LAUNCH_IMAGE_NOT_FOUND = QStringLiteral("Launch image not found");

    explicit Main(const LaunchOptions &options, QObject *parent = nullptr);
    ~Main() override;

    // The window could not be built.
    bool failed() const { return m_failed; }
    AppEntry *appEntry() const { return m_appEntry; }
    QQuickWindow *window() const { return m_window; }

    // Milliseconds since the app started.
    static qint64 getTimer();

    // Clears the storage when the stored version is not this one, then stores it.
    static void getAppVersion();
    // Deletes everything in the app storage directory but the key-value
    // folder. Refuses (false, with the reason) a folder that is not the app's own.
    static bool clearStorageDir(const QString &dir, QString *why = nullptr);
    // DEVICE, DEVICE_TYPE and IS_ANDROID from the platform.
    static void detectPlatform();
    static QString generateUniqueId();

    // The iOS launch picture for a screen in pixels, and the flags it sets.
    struct LaunchPicture
    {
        QString name;       // none: no row matches
        bool phone = false; // the stage is turned to portrait
        bool likeIphoneX = false;
        bool iphoneXsMax = false;
        bool iphoneXr = false;
    };
    static LaunchPicture launchPictureFor(const QSize &resolution, bool portrait);

    void reCalculateStageSize();
    void removeLaunchImageWithTransition();

signals:
    // AppEntry::Start has run.
    void started();

private:
    double totalAppTime() const { return m_totalAppTime; }
    bool assetLoaded() const { return m_assetLoaded; }
    void showLaunchImage();
    void onLoaderComplete();
    void LoaderInfoCompleteHandler();
    void RootCreatedHandler();
    void LoadAssets();
    void AssetsLoaded();
    void StartGame();
    void removeLaunchImage();
    void _onPushPayload(const QVariantMap &route);
    void _onNotificationCenterItemSelected(const StageEvent &event);
    void stage_deactivateHandler();
    void stage_activateHandler();

    LaunchOptions m_options;
    bool m_failed = false;
    bool m_assetLoaded = false;
    bool m_configRead = false;
    bool m_configOk = false;
    bool m_awaitingActivation = false;
    double m_totalAppTime = 0;
    QString m_launchPicturePath;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<AppEntry> m_appEntry;
    // On the pop-up layer, which owns it, while it is shown.
    QPointer<QQuickItem> m_launchImage;
};
