/*
 * Builds the profile form, fills it from the stored account values and runs two exchanges with the
 * server: saving the edits and signing out. A save writes the returned fields back to the store
 * and starts a timer that refreshes the drawer. Signing out is a chain: signOut() sends the device
 * registration, onRegistered() stores the new user id and asks for the notification settings, and
 * onList() resets the panels and replaces the screen. m_signingOut spans that chain, and endWait()
 * ends it on success and on failure alike.
 */
#include "screens/accounts/EditProfile.h"

#include "common/AppButton.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "images/AssetManager.h"
#include "models/NotificationsModel.h"
#include "screens/accounts/AccountSession.h"
#include "screens/accounts/AccountStart.h"
#include "services/APIService.h"
#include "services/AmplitudeAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableImageLoader.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"
#include "utils/Webservice.h"
#include "views/frame/ScreenNavigator.h"

namespace {
// A value that hasValue() rejects comes back as an empty string, so callers need to test only for
// emptiness.
QString stored(const char *key)
{
    const QVariant value = Shared_Object::getFromOther(QLatin1String(key));
    return Toolbelt::hasValue(value) ? value.toString() : QString();
}
} // namespace

EditProfile::EditProfile(QQuickItem *parent)
    : AccountForm(256, QStringLiteral("Edit Profile"), LeftItem::None, parent)
{
    m_drawerTimer.setSingleShot(true);
    m_drawerTimer.setInterval(AccountStart::DRAWER_UPDATE_MS);
    connect(&m_drawerTimer, &QTimer::timeout, this, [] { AccountStart::updateDrawer(true); });
}

EditProfile::~EditProfile() = default;

double EditProfile::formBandHeight() const
{
    // In design units: the open password section adds 310 to the closed height of 500. Views
    // re-read it on passwordSectionChanged, so m_sectionOpen has to change before that signal is
    // emitted.
    return units(m_sectionOpen ? 810 : 500);
}

QQuickItem *EditProfile::photoControl() const
{
    return m_photoControl;
}

ImportImageFromGallery *EditProfile::importImageFromGallery() const
{
    // Null until setupForm() has made the photo pipeline.
    return m_photo ? m_photo->importer() : nullptr;
}

void EditProfile::setupForm()
{
    m_first = stored("firstName");
    m_last = stored("lastName");
    m_email = stored("email");
    emit fieldsChanged(); // the view shows them at once

    m_photoControl = new CacheableImageLoader(&AssetManager::instance(), false, true, this);
    m_photoControl->setParent(this);
    m_photoControl->setObjectName(QStringLiteral("photoControl"));
    m_photoControl->setLoadingTexture(QStringLiteral("userDp"));
    m_photoControl->setSize({units(ProfilePhoto::SIDE), units(ProfilePhoto::SIDE)});
    const QString image = stored("userImage");
    // The picture in memory wins over the stored one, because ProfilePhoto::showImage() puts a
    // fresh crop there. With neither, the placeholder texture is loaded.
    if (!Constants::userDP_bitmapData.isNull())
        m_photoControl->loadSource(Constants::userDP_bitmapData);
    else if (image.isEmpty())
        m_photoControl->loadSource(QStringLiteral("userDp"));
    else
        m_photoControl->loadSource(image);
    m_photo = new ProfilePhoto(m_photoControl, this);
    // The hook is a single shared slot, so the page that installed it last gets the crop tool.
    m_photo->installHook();

    m_api = new APIService(this);
    // This service carries the last step of signing out, the settings list. Its failure also goes
    // to endWait(), otherwise m_signingOut would stay set and block SAVE and SIGN OUT.
    connect(m_api, &APIService::complete, this,
            [this](const QVariant &answer) { entry("EditProfile::onList", [&] { onList(answer); }); });
    connect(m_api, &APIService::failed, this, [this] { endWait(); });

    m_editPhoto = makeButton(QStringLiteral("signupUploadImage"), 497, 100, QStringLiteral("EDIT PHOTO"), 50);
    m_editPhoto->setObjectName(QStringLiteral("editPhotoButton"));
    connect(m_editPhoto, &AppButton::began, this, &EditProfile::editPhotoHandler);
    m_changePassword = makeTextButton(QStringLiteral("change password"), QStringLiteral("OpenSansBold"), 45, 0xABB2B5);
    m_changePassword->setObjectName(QStringLiteral("changePasswordButton"));
    connect(m_changePassword, &AppButton::triggered, this, &EditProfile::openPasswordSection);
    m_save = makeMainButton(QStringLiteral("SAVE"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_save, &AppButton::began, this, &EditProfile::saveHandler);
    // The last number is larger on notched screens because the whole button is scaled by 0.75
    // below: 85 x 0.75 = 63.75, close to the 63 used without a notch.
    m_signOut = makeButton(QStringLiteral("loginSignupBtn"), 653, 132, SIGN_OUT, notched() ? 85 : 63);
    m_signOut->setObjectName(QStringLiteral("signOutButton"));
    connect(m_signOut, &AppButton::began, this, &EditProfile::signOutHandler);
    if (notched())
        m_signOut->setScale(0.75);
}

void EditProfile::dispose()
{
    // Stopped first, so a drawer update still pending from a save is dropped with the page. The
    // pointers below are null if the form was not built.
    m_drawerTimer.stop();
    if (m_photo)
        m_photo->dispose();
    if (m_api)
        m_api->dispose();
    AccountForm::dispose();
}

void EditProfile::openPasswordSection()
{
    entry("EditProfile::openPasswordSection", [this] {
        // A second call while the section is open changes nothing. Below, the state changes before
        // the signals, and the scroll request comes last so that the view has already been told of
        // the taller form.
        if (m_sectionOpen)
            return;
        m_sectionOpen = true;
        m_signOut->setLabel(CANCEL);
        emit passwordSectionChanged();
        emit scrollToBottomRequested();
    });
}

// The three password texts must be emptied here: saveHandler() checks them and editForm() sends
// them without looking at whether the section is open.
void EditProfile::closePasswordSection()
{
    m_sectionOpen = false;
    m_signOut->setLabel(SIGN_OUT);
    m_current.clear();
    m_new.clear();
    m_confirm.clear();
    emit fieldsChanged();
    emit passwordSectionChanged();
}

void EditProfile::editPhotoHandler()
{
    entry("EditProfile::editPhotoHandler", [this] {
        if (!isDisposed() && !isExpecting() && m_photo)
            m_photo->pick();
    });
}

// Passwords and photo are added only when there is something to send, so a plain name change sends
// the seven fixed fields. With a fresh crop the call may wait for its encoding to finish.
QList<QPair<QString, QVariant>> EditProfile::editForm()
{
    QList<QPair<QString, QVariant>> form{
        {QStringLiteral("school_id"), Constants::SCHOOL_ID},
        {QStringLiteral("api_key"), Constants::API_ID},
        {QStringLiteral("first_name"), m_first},
        {QStringLiteral("last_name"), m_last},
        {QStringLiteral("email"), m_email},
        {QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
        {QStringLiteral("action"), QStringLiteral("editProfile")}};
    if (!m_current.isEmpty())
        form.append({QStringLiteral("old_paswd"), m_current});
    if (!m_new.isEmpty())
        form.append({QStringLiteral("new_paswd"), m_new});
    if (m_photo && m_photo->hasPhoto())
        form.append({QStringLiteral("user_image"), m_photo->base64Data()});
    return form;
}

void EditProfile::saveHandler()
{
    entry("EditProfile::saveHandler", [this] {
        if (isDisposed() || isExpecting() || m_signingOut)
            return;
        // The checks stop at the first failure, so one message is shown at a time and nothing is
        // sent.
        if (m_first.isEmpty())
            return showError(FIRST_NAME_REQUIRED);
        if (m_last.isEmpty())
            return showError(LAST_NAME_REQUIRED);
        if (m_email.isEmpty())
            return showError(EMAIL_REQUIRED);
        if (!isValidEmail(m_email))
            return showError(EMAIL_INVALID);
        // A current password alone is refused. With all three password fields empty both tests
        // pass, since an empty new text equals an empty confirmation, and the profile is saved
        // without a password change.
        if (!m_current.isEmpty() && m_new.isEmpty())
            return showError(NEW_PASSWORD_REQUIRED);
        if (m_new != m_confirm)
            return showError(NEW_PASSWORD_MISMATCH);
        clearError();
        QVariantMap form;
        for (const auto &[name, value] : editForm())
            form.insert(name, value);
        putUpLoader(this);
        // The sender borrows the local form by reference and is valid only until this handler
        // returns. The answer callbacks hold nothing but the page.
        expect(
            QStringLiteral("editProfile"),
            [this](const QVariant &answer, const QVariantMap &detail) { onSaved(answer, detail); },
            [this] { endWait(); },
            [&form] { Webservice::CallWebServiceWithPost(QStringLiteral("editProfile"), form); });
    });
}

// Shared by both exchanges. Clearing the flag after a failed save changes nothing, because
// saveHandler() does not start while a sign-out runs.
void EditProfile::endWait()
{
    m_signingOut = false;
    takeDownLoader(this);
}

void EditProfile::onSaved(const QVariant &answer, const QVariantMap &detail)
{
    takeDownLoader(this);
    if (answer.isNull() || !answer.isValid())
        return;
    if (statusOf(answer) != 1) {
        if (!detail.value(QStringLiteral("sessionEnded")).toBool()) // else the user has been asked to sign in again
            alert(SOMETHING_WRONG);
        clearError();
        return;
    }
    const QVariantMap a = answer.toMap();
    // An answer that leaves a field out keeps what is stored.
    const auto keep = [&a](const char *field, const char *key) {
        const QVariant value = a.value(QLatin1String(field));
        if (Toolbelt::hasValue(value))
            Shared_Object::updateOther(QLatin1String(key), value);
    };
    keep("user_id", "userId");
    keep("email", "email");
    keep("first_name", "firstName");
    keep("last_name", "lastName");
    // The stored picture is replaced only if a photo was cropped on this page.
    if (m_photo && m_photo->hasPhoto())
        keep("user_image_url", "userImage");
    // Starting a running timer restarts it, so two quick saves lead to one drawer update.
    m_drawerTimer.start();
}

void EditProfile::signOutHandler()
{
    entry("EditProfile::signOutHandler", [this] {
        if (isDisposed() || isExpecting() || m_signingOut)
            return;
        // While the section is open this button reads CANCEL, so the touch closes the section and
        // the user stays signed in.
        if (m_sectionOpen)
            return closePasswordSection();
        signOut();
    });
}

void EditProfile::signOut()
{
    // Without this the next profile page would show the old user's photo, as setupForm() prefers
    // the picture in memory.
    Constants::userDP_bitmapData = QImage();
    const QVariant screens = Constants::APP_DATA.value(QStringLiteral("screens"));
    AmplitudeAnalyticsService::getInstance().logScreenView(screens.toMap().value(QStringLiteral("logout")).toString());
    AccountSession::forget();

    // The second request of the chain goes through m_api and not through expect(), so this flag is
    // what keeps the handlers blocked until endWait().
    m_signingOut = true;
    putUpLoader(this);
    const QueryBuilder params = QueryBuilder{{QStringLiteral("device_id"), Constants::DEVICE_ID},
                                             {QStringLiteral("device_id_old"), Constants::DEVICE_ID_UNIQUE_ID},
                                             {QStringLiteral("is_ios"), Constants::DEVICE}};
    expect(
        QStringLiteral("deviceRegister"),
        [this](const QVariant &answer, const QVariantMap &detail) { onRegistered(answer, detail); },
        [this] { endWait(); }, [&params] { Webservice::CallWebService(QStringLiteral("deviceRegister"), params); });
}

// The answer itself is the new user id. On success the loader stays up, because the settings
// request follows at once; an empty token leaves the stored one as it is.
void EditProfile::onRegistered(const QVariant &answer, const QVariantMap &detail)
{
    if (!Toolbelt::hasValue(answer, true)) {
        endWait();
        return;
    }
    Shared_Object::updateOther(QStringLiteral("userId"), answer);
    const QString token = detail.value(QStringLiteral("sessionToken")).toString();
    if (!token.isEmpty())
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, token);
    m_api->apiGet(APIService::ACTION_NOTIFICATIONS_SETTINGS_LIST,
                  QueryBuilder{{QStringLiteral("notification_groups"), QStringLiteral("true")},
                               {QStringLiteral("user_id"), answer}});
}

void EditProfile::onList(const QVariant &answer)
{
    if (!Toolbelt::hasValue(answer)) {
        endWait();
        return;
    }
    NotificationsModel::getInstance().setNotificationSettingsList(
        answer.toMap().value(QStringLiteral("notification_list")));
    // Panel and drawer are called by method name, so renaming either method still compiles and
    // fails only at run time. Both pointers may be null and are then skipped.
    if (QObject *panel = Constants::signInPanel_ref)
        QMetaObject::invokeMethod(panel, "updateLogedInPanel", Q_ARG(bool, false));
    if (QObject *drawer = Constants::MENU_DRAWER_VIEW)
        QMetaObject::invokeMethod(drawer, "resetList");
    Stage::instance().dispatchEvent(QStringLiteral("favButtonRefresh"));
    // The loader belongs to this page, so it is taken down before the page is replaced.
    endWait();
    if (auto *navigator = qobject_cast<ScreenNavigator *>(Constants::EXTERNAL_NAVIGATOR.data()))
        navigator->replaceScreen(Constants::SIGNIN_SIGNUP);
}
