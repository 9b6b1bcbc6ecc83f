/*
 * Holds what the user types and exposes it to QML together with the form's controls. Text comes in
 * through the setters, which hand the matching member and the new value to setField(). The five
 * text properties share fieldsChanged and the control properties share formBuilt, so one signal
 * makes QML read the whole group again. The class builds on SigningForm by overriding setupForm()
 * and dispose().
 */
#pragma once

#include "screens/accounts/SigningForm.h"
#include "screens/accounts/ProfilePhoto.h"

#include <QPointer>

#include "images/CacheableImageLoader.h"
#include "views/photo/ImportImageFromGallery.h"

// The sign-up page: names, e-mail, a password typed twice and an optional
// round photo, sent as one form ("signUp"); an accepted account starts as
// after a sign-in, without the device token.
class Signup : public SigningForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstNameText READ firstNameText WRITE setFirstNameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString lastNameText READ lastNameText WRITE setLastNameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY fieldsChanged)
    Q_PROPERTY(QString paswdText READ paswdText WRITE setPaswdText NOTIFY fieldsChanged)
    Q_PROPERTY(QString cPaswdText READ cPaswdText WRITE setCPaswdText NOTIFY fieldsChanged)
    Q_PROPERTY(AppButton *button READ button NOTIFY formBuilt)
    Q_PROPERTY(AppButton *uploadButton READ uploadButton NOTIFY formBuilt)
    Q_PROPERTY(QQuickItem *displayImage READ displayImage NOTIFY formBuilt)
    Q_PROPERTY(ImportImageFromGallery *importImageFromGallery READ importImageFromGallery NOTIFY formBuilt)

public:
    // Inline statics can be defined in the header and still exist once in the program, however
    // many sources include it.
    static inline const QString NAME_REQUIRED = QStringLiteral("Name is Required");
    static inline const QString PASSWORD_MISMATCH = QStringLiteral("Password doesn't Match");

    explicit Signup(QQuickItem *parent = nullptr);

    QString firstNameText() const { return m_first; }
    void setFirstNameText(const QString &t) { setField(m_first, t); }
    QString lastNameText() const { return m_last; }
    void setLastNameText(const QString &t) { setField(m_last, t); }
    QString emailText() const { return m_email; }
    void setEmailText(const QString &t) { setField(m_email, t); }
    QString paswdText() const { return m_paswd; }
    void setPaswdText(const QString &t) { setField(m_paswd, t); }
    QString cPaswdText() const { return m_cPaswd; }
    void setCPaswdText(const QString &t) { setField(m_cPaswd, t); }

    // Null until the control has been assigned, and null again once it is destroyed, because the
    // member is a QPointer. Callers in C++ and QML have to allow for both.
    AppButton *button() const { return m_button; }
    AppButton *uploadButton() const { return m_upload; }
    QQuickItem *displayImage() const;
    ImportImageFromGallery *importImageFromGallery() const;
    ProfilePhoto *photo() const { return m_photo; }
    // The form "signUp" sends, as it would be sent now.
    QVariantMap signupForm();

    Q_INVOKABLE void signupHandler();
    Q_INVOKABLE void uploadButtonHandler();

    void dispose() override;

protected:
    void setupForm() override;

private:
    // The two typings of the password are kept apart, so that they can still be compared when the
    // form is checked.
    QString m_first, m_last, m_email, m_paswd, m_cPaswd;
    // All of these are the page's children.
    QPointer<AppButton> m_button;
    QPointer<AppButton> m_upload;
    QPointer<CacheableImageLoader> m_displayImage;
    QPointer<ProfilePhoto> m_photo;
};
