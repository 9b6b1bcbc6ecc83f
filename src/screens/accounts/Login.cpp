/*
 * Checks the typed fields and sends the page's two requests. Signing in goes through sign(), which
 * blocks the main button, shows the loader and passes an accepted answer on to the account start.
 * The password reset calls expect() directly, so it leaves the button's state alone and reports
 * its result in an alert.
 */
#include "screens/accounts/Login.h"

#include "common/AppButton.h"
#include "constants/Constants.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"

Login::Login(QQuickItem *parent)
    : SigningForm(AccountStart::Kind::SignIn, 400, parent)
{}

void Login::setupForm()
{
    // The base form comes first: it makes the account start that an accepted answer is handed to.
    SigningForm::setupForm();
    m_button = makeMainButton(QStringLiteral("SIGN IN"));
    m_button->setObjectName(QStringLiteral("signInButton"));
    connect(m_button, &AppButton::began, this, &Login::signInHandler);
    m_forgot = makeTextButton(QStringLiteral("forgot password?"), QStringLiteral("OpenSans"), 45, 0x727273);
    m_forgot->setObjectName(QStringLiteral("forgotButton"));
    connect(m_forgot, &AppButton::triggered, this, &Login::forgotPasswordHandler);
}

void Login::signInHandler()
{
    entry("Login::signInHandler", [this] {
        // The button stops listening when a request is sent, so a second touch does not send
        // another.
        if (!isButtonListening() || isDisposed())
            return;
        if (m_email.isEmpty())
            return showError(EMAIL_REQUIRED);
        if (!isValidEmail(m_email))
            return showError(EMAIL_INVALID);
        if (m_paswd.isEmpty())
            return showError(PASSWORD_REQUIRED);
        const QueryBuilder params =
            QueryBuilder{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                         {QStringLiteral("email"), m_email},
                         {QStringLiteral("paswd"), m_paswd},
                         {QStringLiteral("device_id"), Constants::DEVICE_ID},
                         {QStringLiteral("device_id_old"), Constants::DEVICE_ID_UNIQUE_ID}};
        sign(QStringLiteral("signIn"), [&params] { Webservice::CallWebService(QStringLiteral("signIn"), params); });
    });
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
        const QueryBuilder params = QueryBuilder{{QStringLiteral("email"), m_email}};
        // No loader was put up for this request, so a failure leaves nothing to undo and its
        // callback is empty.
        expect(
            QStringLiteral("resetPassword"),
            [this](const QVariant &answer, const QVariantMap &) { OnWebServiceResponseForgotPassword(answer); }, [] {},
            [&params] { Webservice::CallWebService(QStringLiteral("resetPassword"), params); });
    });
}

void Login::OnWebServiceResponseForgotPassword(const QVariant &answer)
{
    if (answer.isNull() || !answer.isValid())
        return;
    // Only status 1 counts as sent; any other status is shown as an unknown address.
    alert(statusOf(answer) == 1 ? EMAIL_SENT + m_email : EMAIL_NOT_FOUND);
    clearError();
}
