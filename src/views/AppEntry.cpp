#include "views/AppEntry.h"

#include "utils/Logger.h"

namespace {
const Logger &log()
{
    static const Logger logger("AppEntry");
    return logger;
}
}

bool AppEntry::APP_IS_IN_FOCUS = true;
QPointer<QQuickItem> AppEntry::overlay;
AppEntry::Services AppEntry::s_services;

AppEntry::AppEntry(QQuickItem *parent)
    : QQuickItem(parent)
{
}

AppEntry::~AppEntry() = default;

AssetManager *AppEntry::assets() { return s_services.assets; }
CommonFunctions *AppEntry::commonFunctions() { return s_services.commonFunctions; }
CacheableTexture *AppEntry::cacheableTexture() { return s_services.cacheableTexture; }
LoadingScreen *AppEntry::loadingScreen() { return s_services.loadingScreen; }
TextFileManager *AppEntry::textFileManager() { return s_services.textFileManager; }

void AppEntry::setServices(const Services &services) { s_services = services; }

// Until the dialogs are built, both only write the trace line.
void AppEntry::showMesg(const QString &heading, const QString &mesg, const QString &)
{
    log().info(QStringLiteral("[Popop Mesg][{0}][{1}]"), heading, mesg);
}

void AppEntry::showErrorMesg(const QString &heading, const QString &mesg, const QString &)
{
    log().info(QStringLiteral("[Popop Mesg][{0}][{1}]"), heading, mesg);
}
