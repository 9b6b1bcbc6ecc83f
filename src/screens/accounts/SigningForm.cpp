/*
 * Keeps the main button and the loader in step with a signing request. sign() blocks the button
 * and puts the loader up. A missing or rejected answer gives both back at once, while an accepted
 * one goes to the account start, whose settled signal takes the loader down.
 */
#include "screens/accounts/SigningForm.h"

SigningForm::SigningForm(AccountStart::Kind kind, double headerDesignHeight, QQuickItem *parent)
    : AccountForm(headerDesignHeight, TITLE, LeftItem::BackButton, parent)
    , m_kind(kind)
{}

void SigningForm::setupForm()
{
    m_start = new AccountStart(m_kind, this);
    connect(m_start, &AccountStart::settled, this, [this](AccountStart::Outcome outcome) {
        takeDownLoader(this);
        if (outcome == AccountStart::Outcome::Refused)
            clearError();
        else if (outcome == AccountStart::Outcome::Failed)
            m_buttonListening = true;
    });
}

void SigningForm::dispose()
{
    // The handlers test this flag, so a disposed page sends nothing more.
    m_buttonListening = false;
    AccountForm::dispose();
}

void SigningForm::sign(const QString &action, const std::function<void()> &send)
{
    m_buttonListening = false;
    clearError();
    putUpLoader(this);
    expect(
        action, [this](const QVariant &answer, const QVariantMap &detail) { onAccountAnswer(answer, detail); },
        [this] { giveButtonBack(); }, send);
}

void SigningForm::giveButtonBack()
{
    m_buttonListening = true;
    takeDownLoader(this);
}

void SigningForm::onAccountAnswer(const QVariant &answer, const QVariantMap &detail)
{
    // No answer: the client has told the user already.
    if (answer.isNull() || !answer.isValid())
        return giveButtonBack();
    if (!isAccepted(answer)) {
        // Shown after the answer has arrived, so the clearError() in sign() cannot wipe it.
        showError(firstError(answer));
        return giveButtonBack();
    }
    m_responseData = answer.toMap();
    m_start->start(m_responseData, detail.value(QStringLiteral("sessionToken")).toString());
}
