#include "screens/accounts/Login.h"

#include "common/AppButton.h"
#include "constants/Constants.h"
#include "utils/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"

Login::Login(QQuickItem *parent)
    : AccountForm(400, TITLE, LeftItem::BackButton, parent)
{
}

void Login::setEmailText(const QString &text)
{
    if (text != m_email) {
        m_email = text;
        emit fieldsChanged();
    }
}

void Login::setPaswdText(const QString &text)
{
    if (text != m_paswd) {
        m_paswd = text;
        emit fieldsChanged();
    }
}

void Login::setupForm()
{
    m_button = makeMainButton(QStringLiteral("SIGN IN"));
    m_button->setObjectName(QStringLiteral("signInButton"));
    m_forgot = makeTextButton(QStringLiteral("forgot password?"), QStringLiteral("OpenSans"), 45, 0x727273);
    m_forgot->setObjectName(QStringLiteral("forgotButton"));
    connect(m_forgot, &AppButton::triggered, this, &Login::forgotPasswordHandler);
    m_start = new AccountStart(AccountStart::Kind::SignIn, this);
    connect(m_start, &AccountStart::settled, this, [this](AccountStart::Outcome outcome) {
        takeDownLoader(this);
        if (outcome == AccountStart::Outcome::Refused)
            clearError();
        else if (outcome == AccountStart::Outcome::Failed)
            m_buttonListening = true;
    });
}

void Login::dispose()
{
    m_buttonListening = false;
    AccountForm::dispose();
}

void Login::signInHandler()
{
    entry("Login::signInHandler", [this] {
        if (!m_buttonListening || isDisposed())
            return;
        if (m_email.isEmpty())
            return showError(EMAIL_REQUIRED);
        if (!isValidEmail(m_email))
            return showError(EMAIL_INVALID);
        if (m_paswd.isEmpty())
            return showError(PASSWORD_REQUIRED);
        m_buttonListening = false;
        clearError();
        putUpLoader(this);
        const QString params = QueryBuilder{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                                            {QStringLiteral("email"), m_email},
                                            {QStringLiteral("paswd"), m_paswd},
                                            {QStringLiteral("device_id"), Constants::DEVICE_ID},
                                            {QStringLiteral("device_id_old"), Constants::DEVICE_ID_UNIQUE_ID}}
                                   .toString();
        expect(QStringLiteral("signIn"),
               [this](const QVariant &answer, const QVariantMap &detail) { OnWebServiceResponse(answer, detail); },
               [this] { giveButtonBack(); },
               [&params] { Webservice::CallWebService(QStringLiteral("signIn"), params); });
    });
}

void Login::giveButtonBack()
{
    m_buttonListening = true;
    takeDownLoader(this);
}

void Login::OnWebServiceResponse(const QVariant &answer, const QVariantMap &detail)
{
    if (answer.isNull() || !answer.isValid())
        return giveButtonBack();
    if (!isAccepted(answer)) {
        showError(firstError(answer));
        return giveButtonBack();
    }
    m_loginResponseData = answer.toMap();
    m_start->start(m_loginResponseData, detail.value(QStringLiteral("sessionToken")).toString());
}

void Login::forgotPasswordHandler()
{
    entry("Login::forgotPasswordHandler", [this] {
        if (isDisposed() || isExpecting())
            return;
        if (m_email.isEmpty())
            return showError(EMAIL_REQUIRED);
        if (!isValidEmail(m_email))
            return showError(EMAIL_INVALID);
        clearError();
        const QString params = QueryBuilder{{QStringLiteral("email"), m_email}}.toString();
        expect(QStringLiteral("resetPassword"),
               [this](const QVariant &answer, const QVariantMap &) { OnWebServiceResponseForgotPassword(answer); },
               [] {}, [&params] { Webservice::CallWebService(QStringLiteral("resetPassword"), params); });
    });
}

void Login::OnWebServiceResponseForgotPassword(const QVariant &answer)
{
    if (answer.isNull() || !answer.isValid())
        return;
    alert(statusOf(answer) == 1 ? EMAIL_SENT + m_email : EMAIL_NOT_FOUND);
    clearError();
}
