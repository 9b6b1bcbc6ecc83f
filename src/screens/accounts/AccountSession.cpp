/*
 * Removes a signed-in account from the device, either on a direct call of forget or when the web
 * clients report an ended session. That report arrives as a stage event, and onSessionEnded then
 * runs forget, resets the sign-in panel and the drawer, and alerts the user.
 */
#include "screens/accounts/AccountSession.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "images/AssetManager.h"
#include "screens/accounts/AccountForm.h"
#include "services/AmplitudeAnalyticsService.h"
#include "utils/ImageCacheFiles.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "utils/WebTransfer.h"
#include "utils/Webservice.h"

#include <QObject>

namespace AccountSession {

namespace {
// Created on first use and kept until the program ends; adding and removing the listener must name
// this same object.
QObject &listener()
{
    static QObject owner;
    return owner;
}

void onSessionEnded()
{
    // forget() clears isLogin, so when several requests report the same ended session, the later
    // reports stop here and the alert is not repeated.
    if (!Shared_Object::getFromOther(QStringLiteral("isLogin")).isValid())
        return; // an anonymous user has no session to lose
    forget();
    if (QObject *panel = Constants::signInPanel_ref)
        QMetaObject::invokeMethod(panel, "updateLogedInPanel", Q_ARG(bool, false));
    if (QObject *drawer = Constants::MENU_DRAWER_VIEW)
        QMetaObject::invokeMethod(drawer, "resetList");
    AccountForm::alert(SIGN_IN_AGAIN);
}
} // namespace

void forget()
{
    // Both values are read before the keys are cleared below, because the erasing at the end still
    // needs them.
    const QString userId = Shared_Object::getFromOther(QStringLiteral("userId")).toString();
    const QString portrait = Shared_Object::getFromOther(QStringLiteral("userImage")).toString();
    Constants::userDP_bitmapData = QImage();
    Shared_Object::updateOther(QStringLiteral("userId"), {});
    AmplitudeAnalyticsService::getInstance().setUserId({});
    for (const char *key : {"email", "firstName", "lastName", "userImage", "isLogin", "isAdmin"})
        Shared_Object::updateOther(QLatin1String(key), {});
    Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, {});
    if (TextFileManager *cache = Webservice::textFileManager())
        cache->eraseAnswersOfUser(userId);
    if (!portrait.isEmpty()) {
        ImageCacheFiles::erasePicture(portrait);
        // Deleting the file alone would leave the already loaded portrait in memory.
        AssetManager::instance().removeTexture(ImageCacheFiles::folderQualifiedName(portrait));
    }
}

void listenForSessionEnd()
{
    Stage::instance().addEventListener(WebTransfer::SESSION_ENDED_EVENT, &listener(),
                                       [](const StageEvent &) { onSessionEnded(); });
}

void stopListening()
{
    Stage::instance().removeEventListener(WebTransfer::SESSION_ENDED_EVENT, &listener());
}

} // namespace AccountSession
