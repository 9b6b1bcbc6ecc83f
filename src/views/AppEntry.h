#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class AssetManager;
class CacheableTexture;
class CommonFunctions;
class LoadingScreen;
class TextFileManager;

// The application frame: the root item that lives for the whole run. It is the
// one place where the shared services are reached (the statics below, filled
// by Start and kept through school changes) and where the web-service clients
// and the screens tell the user something (showMesg, showErrorMesg).
class AppEntry : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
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
    Q_INVOKABLE void showMesg(const QString &heading, const QString &mesg, const QString &btnName = QStringLiteral("OK"));
    // A one-button notice titled with the message.
    Q_INVOKABLE void showErrorMesg(const QString &heading, const QString &mesg, const QString &btnName = QStringLiteral("OK"));

    struct Services {
        AssetManager *assets = nullptr;
        CommonFunctions *commonFunctions = nullptr;
        CacheableTexture *cacheableTexture = nullptr;
        LoadingScreen *loadingScreen = nullptr;
        TextFileManager *textFileManager = nullptr;
    };
    // Start fills these once; tests install their own.
    static void setServices(const Services &services);

private:
    static Services s_services;
};
