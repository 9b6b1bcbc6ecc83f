/*
 * Makes the two buttons of the signed-out start page and gives each a command name, which is what
 * a tap sends, so no handler is connected here.
 */
#include "screens/accounts/SigninSignup.h"

#include "common/AppButton.h"
#include "constants/NavigationNames.h"

SigninSignup::SigninSignup(QQuickItem *parent)
    : AccountForm(400, TITLE, LeftItem::MenuButton, parent)
{}

void SigninSignup::setupForm()
{
    m_signUp = makeButton(QStringLiteral("emailSignupBtn"), 653, 132, QStringLiteral("SIGN UP"), 63,
                          QStringLiteral("OpenSansLight"));
    m_signIn = makeButton(QStringLiteral("loginSignupBtn"), 653, 132, QStringLiteral("SIGN IN"), 63,
                          QStringLiteral("OpenSansLight"));
    // Named once made: a tap sends the name the button bears.
    m_signUp->setName(Commands::EMAIL_SIGNUP);
    m_signIn->setName(Commands::LOGIN);
}
