#pragma once

#include "screens/accounts/AccountForm.h"
#include "screens/accounts/AccountStart.h"

#include <QPointer>

// The sign-in page: e-mail and password, "SIGN IN" (acts when a touch
// begins) and "forgot password?" (a reset mail).
class Login : public AccountForm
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
    void setEmailText(const QString &text);
    QString paswdText() const { return m_paswd; }
    void setPaswdText(const QString &text);
    AppButton *button() const { return m_button; }
    AppButton *forgotButton() const { return m_forgot; }
    // Whether "SIGN IN" reacts to touches.
    bool isButtonListening() const { return m_buttonListening; }
    AccountStart *accountStart() const { return m_start; }
    QVariantMap loginResponseData() const { return m_loginResponseData; }

    // A touch began on "SIGN IN".
    Q_INVOKABLE void signInHandler();
    // "forgot password?" was triggered.
    Q_INVOKABLE void forgotPasswordHandler();

    void dispose() override;

signals:
    void fieldsChanged();

protected:
    void setupForm() override;

private:
    void OnWebServiceResponse(const QVariant &answer, const QVariantMap &detail);
    void OnWebServiceResponseForgotPassword(const QVariant &answer);
    void giveButtonBack();

    QString m_email;
    QString m_paswd;
    bool m_buttonListening = true;
    QVariantMap m_loginResponseData;
    // Buttons and the account start are the page's children.
    QPointer<AppButton> m_button;
    QPointer<AppButton> m_forgot;
    QPointer<AccountStart> m_start;
};
