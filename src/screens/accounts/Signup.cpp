/*
 * Collects the new account's details and an optional photo and sends them as one form. The photo
 * runs through ProfilePhoto, whose encoded text signupForm() picks up. signupHandler() checks the
 * fields and hands the form to sign() in the base class, which handles the button, the loader and
 * the answer.
 */
#include "screens/accounts/Signup.h"

#include "common/AppButton.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "images/AssetManager.h"
#include "images/CacheableImageLoader.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"

Signup::Signup(QQuickItem *parent)
    : SigningForm(AccountStart::Kind::SignUp, 256, parent)
{}

QQuickItem *Signup::displayImage() const
{
    return m_displayImage;
}

ImportImageFromGallery *Signup::importImageFromGallery() const
{
    // Null until setupForm() has made the photo pipeline.
    return m_photo ? m_photo->importer() : nullptr;
}

void Signup::setupForm()
{
    // The base makes the account start, which must exist before an answer can arrive.
    SigningForm::setupForm();
    m_displayImage = new CacheableImageLoader(&AssetManager::instance(), false, true, this);
    m_displayImage->setParent(this);
    m_displayImage->setObjectName(QStringLiteral("displayImage"));
    m_displayImage->setSize({units(ProfilePhoto::SIDE), units(ProfilePhoto::SIDE)});
    m_displayImage->loadSource(QStringLiteral("userDp"));
    m_photo = new ProfilePhoto(m_displayImage, this);
    // Points the shared crop hook at this page and away from the page that held it before.
    m_photo->installHook();

    m_upload = makeButton(QStringLiteral("signupUploadImage"), 497, 100, QStringLiteral("UPLOAD PHOTO"), 50);
    m_upload->setObjectName(QStringLiteral("uploadButton"));
    connect(m_upload, &AppButton::began, this, &Signup::uploadButtonHandler);
    m_button = makeMainButton(QStringLiteral("SUBMIT"));
    m_button->setObjectName(QStringLiteral("submitButton"));
    connect(m_button, &AppButton::began, this, &Signup::signupHandler);
}

void Signup::dispose()
{
    // Shuts the importer and an open crop tool before the form itself; the pointer is null if the
    // form was not built.
    if (m_photo)
        m_photo->dispose();
    SigningForm::dispose();
}

void Signup::uploadButtonHandler()
{
    entry("Signup::uploadButtonHandler", [this] {
        // A touch is ignored while an answer is awaited, so the photo cannot be swapped during a
        // running request.
        if (!isDisposed() && !isExpecting() && m_photo)
            m_photo->pick();
    });
}

QVariantMap Signup::signupForm()
{
    // May wait for the encoder if the crop is very recent. Without a photo the text is empty, and
    // the form then carries the word "null" in its place.
    const QString photo = m_photo ? m_photo->base64Data() : QString();
    return {{QStringLiteral("school_id"), Constants::SCHOOL_ID},
            {QStringLiteral("api_key"), Constants::API_ID},
            {QStringLiteral("first_name"), m_first},
            {QStringLiteral("last_name"), m_last},
            {QStringLiteral("email"), m_email},
            {QStringLiteral("paswd"), m_paswd},
            {QStringLiteral("user_image"), photo.isEmpty() ? QStringLiteral("null") : photo},
            {QStringLiteral("udid"), QStringLiteral("1234")},
            {QStringLiteral("action"), QStringLiteral("signUp")},
            {QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))}};
}

void Signup::signupHandler()
{
    entry("Signup::signupHandler", [this] {
        if (!isButtonListening() || isDisposed())
            return;
        // One message covers both names, so either one missing gives the same text.
        if (m_first.isEmpty() || m_last.isEmpty())
            return showError(NAME_REQUIRED);
        if (m_email.isEmpty())
            return showError(EMAIL_REQUIRED);
        if (!isValidEmail(m_email))
            return showError(EMAIL_INVALID);
        if (m_paswd.isEmpty())
            return showError(PASSWORD_REQUIRED);
        // Comes after the empty check; otherwise two empty fields would count as a match.
        if (m_paswd != m_cPaswd)
            return showError(PASSWORD_MISMATCH);
        // Built only after the checks have passed, so a refused form does not wait for the photo.
        // The sender below borrows it by reference, so it must be used before this handler
        // returns.
        const QVariantMap form = signupForm();
        sign(QStringLiteral("signUp"), [&form] { Webservice::CallWebServiceWithPost(QStringLiteral("signUp"), form); });
    });
}
