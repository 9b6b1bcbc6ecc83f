#include "utils/Shared_Object.h"

#include "platform/PlatformInfo.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/Logger.h"
#include "utils/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {
const Logger logger("Shared_Object");

// Every value is wrapped in a map: INI keeps the types of what is inside a
// map, while top-level numbers, booleans and lists come back as text.
const QString valueKey = QStringLiteral("value");

struct Stores
{
    QString dir;
    std::unique_ptr<QSettings> local;
    std::unique_ptr<QSettings> ads;
};

Stores &stores()
{
    static Stores s;
    return s;
}

// The stores hold the account and its session: readable by the user alone.
void restrictToOwner(const QString &path, bool folder)
{
    if (QFileInfo::exists(path) && !PrivateFiles::restrict(path, folder))
        logger.warn(QStringLiteral("Could not restrict the permissions of {0}"), QFileInfo(path).fileName());
}

QSettings &store(const QString &name)
{
    Stores &s = stores();
    std::unique_ptr<QSettings> &slot = name == Shared_Object::ADS ? s.ads : s.local;
    if (!slot) {
        const QString folder = Shared_Object::storeFolder();
        QDir().mkpath(folder);
        restrictToOwner(folder, true);
        slot = std::make_unique<QSettings>(folder + QLatin1Char('/') + name + QStringLiteral(".ini"),
                                           QSettings::IniFormat);
    }
    return *slot;
}

// A store that failed to save is dropped, so that the next access reads what
// the file holds (and starts without the failed status, which QSettings keeps).
void drop(const QString &storeName)
{
    Stores &s = stores();
    (storeName == Shared_Object::ADS ? s.ads : s.local).reset();
}

bool save(QSettings &settings, const QString &storeName)
{
    settings.sync();
    restrictToOwner(settings.fileName(), false);
    if (settings.status() == QSettings::NoError)
        return true;
    logger.error(QStringLiteral("Could not save the store \"{0}\" (status {1})"), storeName,
                 int(settings.status()));
    return false;
}

// QSettings reads "/" as a group separator ("a//b" and "a/b" would be one
// key): keys are stored with "%" and "/" percent-encoded, which leaves every
// other key as it was.
QString storedKey(const QString &key)
{
    QString out = key;
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    out.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return out;
}

// Where earlier versions kept the key: as written. That place is the key's
// own unless it reads as another key's stored form ("a%2Fb" is that of "a/b").
bool hasEarlierPlace(const QString &key)
{
    if (key.contains(QLatin1Char('/')))
        return true;
    for (qsizetype at = key.indexOf(QLatin1Char('%')); at >= 0; at = key.indexOf(QLatin1Char('%'), at + 1)) {
        const QStringView code = QStringView(key).mid(at + 1, 2);
        if (code != QLatin1String("25") && code != QLatin1String("2F"))
            return true;
    }
    return false;
}

bool refuseEmpty(const QString &key)
{
    if (!key.isEmpty())
        return false;
    logger.warn(QStringLiteral("A key-value entry without a key was refused"));
    return true;
}

void put(QSettings &settings, const QString &key, const QVariant &stored)
{
    if (stored.isValid())
        settings.setValue(key, stored);
    else
        settings.remove(key);
}

bool write(const QString &storeName, const QString &key, const QVariant &value)
{
    if (refuseEmpty(key))
        return false;
    QSettings &settings = store(storeName);
    const QString stored = storedKey(key);
    const bool hasLegacy = hasEarlierPlace(key);
    const QVariant before = settings.value(stored);
    const QVariant legacyBefore = hasLegacy ? settings.value(key) : QVariant();
    // A null QString is how texts say "none" here; Qt 6 does not count it as a null QVariant.
    const bool none = !value.isValid() || value.isNull()
        || (value.typeId() == QMetaType::QString && value.toString().isNull());
    put(settings, stored, none ? QVariant() : QVariant(QVariantMap{{valueKey, value}}));
    if (hasLegacy && legacyBefore.isValid())
        settings.remove(key);
    if (save(settings, storeName))
        return true;
    // What could not be saved must not read as stored.
    put(settings, stored, before);
    if (hasLegacy && legacyBefore.isValid())
        settings.setValue(key, legacyBefore);
    drop(storeName);
    return false;
}

QVariant read(const QString &storeName, const QString &key)
{
    if (key.isEmpty())
        return {};
    QSettings &settings = store(storeName);
    const QString stored = storedKey(key);
    QVariant value = settings.value(stored);
    if (!value.isValid() && hasEarlierPlace(key))
        value = settings.value(key);
    if (!value.isValid())
        return {};
    return value.toMap().value(valueKey);
}
} // namespace

bool Shared_Object::updateOther(const QString &key, const QVariant &value)
{
    return write(LOCAL, key, value);
}

QVariant Shared_Object::getFromOther(const QString &key)
{
    return read(LOCAL, key);
}

bool Shared_Object::setAdState(const QString &key, const QVariant &state)
{
    return write(ADS, key, state);
}

QVariant Shared_Object::getAdState(const QString &key)
{
    return read(ADS, key);
}

void Shared_Object::clearAllExceptLogin()
{
    static const QStringList accountKeys{QStringLiteral("userId"),   QStringLiteral("email"),
                                         QStringLiteral("firstName"), QStringLiteral("lastName"),
                                         QStringLiteral("isAdmin"),  QStringLiteral("userImage"),
                                         QStringLiteral("sessionToken")};
    const QVariant isLogin = getFromOther(QStringLiteral("isLogin"));
    QVariantMap account;
    for (const QString &key : accountKeys)
        account.insert(key, getFromOther(key));

    for (const QString &name : {LOCAL, ADS}) {
        QSettings &settings = store(name);
        settings.clear();
        if (!save(settings, name))
            drop(name);
    }

    if (!Toolbelt::isTruthy(isLogin))
        return;
    updateOther(QStringLiteral("isLogin"), isLogin);
    for (const QString &key : accountKeys) {
        if (Toolbelt::isTruthy(account.value(key)))
            updateOther(key, account.value(key));
    }
}

void Shared_Object::setStorageDir(const QString &dir)
{
    Stores &s = stores();
    s.local.reset();
    s.ads.reset();
    s.dir = dir;
}

QString Shared_Object::storeFolder()
{
    const QString base = stores().dir.isEmpty() ? PlatformInfo::appStorageDir() : stores().dir;
    return base + QLatin1Char('/') + FOLDER_NAME;
}
