#pragma once

#include <QString>

// What the device keeps of a signed-in account, and how it lets go of it.
namespace AccountSession {

inline const QString SIGN_IN_AGAIN = QStringLiteral("Your session has ended. Please sign in again.");

// Clears the account keys and the session token in order, forgets the
// cropped photo, and deletes what was stored for the account: the answers
// asked for its user id and its portrait.
void forget();

// Listens for the web clients' word that the service ended the session: a
// signed-in user is then signed out on this device (the drawer offers
// "Sign In" again) and told so once; the page on screen stays as it is.
void listenForSessionEnd();
void stopListening();

} // namespace AccountSession
