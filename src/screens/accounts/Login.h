#pragma once

#include "screens/accounts/SigningForm.h"

#include <QPointer>

// The sign-in page: e-mail and password, "SIGN IN" (acts when a touch
// begins) and "forgot password?" (a reset mail).
class Login : public SigningForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY fieldsChanged)
    Q_PROPERTY(QString paswdText READ paswdText WRITE setPaswdText NOTIFY fieldsChanged)
    Q_PROPERTY(AppButton *button READ button NOTIFY formBuilt)
    Q_PROPERTY(AppButton *forgotButton READ forgotButton NOTIFY formBuilt)

public:
    static inline const QString EMAIL_NOT_FOUND = QStringLiteral("Email Address not found");
    static inline const QString EMAIL_SENT = QStringLiteral("Email sent to ");

    explicit Login(QQuickItem *parent = nullptr);

    QString emailText() const { return m_email; }
    void setEmailText(const QString &text) { setField(m_email, text); }
    QString paswdText() const { return m_paswd; }
    void setPaswdText(const QString &text) { setField(m_paswd, text); }
    AppButton *button() const { return m_button; }
    AppButton *forgotButton() const { return m_forgot; }

    // A touch began on "SIGN IN", or Enter was pressed in a field.
    Q_INVOKABLE void signInHandler();
    // "forgot password?" was triggered.
    Q_INVOKABLE void forgotPasswordHandler();

protected:
    void setupForm() override;

private:
    void OnWebServiceResponseForgotPassword(const QVariant &answer);

    QString m_email;
    QString m_paswd;
    // The buttons are the page's children.
    QPointer<AppButton> m_button;
    QPointer<AppButton> m_forgot;
};
