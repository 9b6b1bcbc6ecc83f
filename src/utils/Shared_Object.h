#pragma once

#include <QString>
#include <QVariant>

// The values that must survive a restart, in two named stores: "local" (the
// app's keys) and "ads" (the banner rotation's state). Each store is an INI
// file in the folder FOLDER_NAME of the app storage directory; every change is
// saved at once by an atomic file replace, done off the GUI thread (reads
// see it at once). Writing what a key holds already writes nothing. Writing no value (an invalid or
// null QVariant, or a null QString) removes the key; reading a missing key
// gives an invalid QVariant. A write that cannot be saved changes nothing;
// an empty key is refused. Keys are stored as written, "/" included.
class Shared_Object
{
public:
    static inline const QString FOLDER_NAME = QStringLiteral("keyValueStore");
    static inline const QString LOCAL = QStringLiteral("local");
    static inline const QString ADS = QStringLiteral("ads");

    // False when the store could not be saved (the failure is logged) or the key is empty.
    static bool updateOther(const QString &key, const QVariant &value);
    static QVariant getFromOther(const QString &key);
    static bool setAdState(const QString &key, const QVariant &state);
    static QVariant getAdState(const QString &key);

    // Empties both stores; a signed-in user keeps the login keys.
    static void clearAllExceptLogin();

    // Where the stores live: `dir`/FOLDER_NAME. Empty: the app storage
    // directory of PlatformInfo. Open stores are closed and reopened there.
    static void setStorageDir(const QString &dir);
    // Waits until every change is in the stores' files.
    static void flush();
    static QString storeFolder();
};
