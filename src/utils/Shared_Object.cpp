#include "utils/Shared_Object.h"

#include "platform/PlatformInfo.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/DiskWriter.h"
#include "core/Logger.h"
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

// A store's entries live in memory on the GUI thread, which reads them there;
// each change hands a copy of them to the disk writer, which saves the file
// off the GUI thread.
struct Store
{
    QString path;
    QVariantMap entries; // stored key -> wrapped value
};

struct Stores
{
    QString dir;
    std::unique_ptr<Store> local;
    std::unique_ptr<Store> ads;
};

Stores &stores()
{
    static Stores s;
    return s;
}

std::unique_ptr<Store> &slotOf(const QString &name)
{
    Stores &s = stores();
    return name == Shared_Object::ADS ? s.ads : s.local;
}

// The stores hold the account and its session: readable by the user alone.
void restrictToOwner(const QString &path, bool folder)
{
    if (QFileInfo::exists(path) && !PrivateFiles::restrict(path, folder))
        logger.warn(QStringLiteral("Could not restrict the permissions of {0}"), QFileInfo(path).fileName());
}

Store &store(const QString &name)
{
    std::unique_ptr<Store> &slot = slotOf(name);
    if (!slot) {
        const QString folder = Shared_Object::storeFolder();
        QDir().mkpath(folder);
        restrictToOwner(folder, true);
        slot = std::make_unique<Store>();
        slot->path = folder + QLatin1Char('/') + name + QStringLiteral(".ini");
        // What is still on its way to the file is read back with it.
        DiskWriter::instance().flush();
        const QSettings settings(slot->path, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            slot->entries.insert(key, settings.value(key));
    }
    return *slot;
}

// A store that failed to save is dropped, so that the next access reads what
// the file holds.
void drop(const QString &storeName)
{
    slotOf(storeName).reset();
}

bool writeFile(const QString &path, const QVariantMap &entries, QString *error)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.clear();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    restrictToOwner(path, false);
    if (settings.status() == QSettings::NoError)
        return true;
    *error = QStringLiteral("status %1").arg(int(settings.status()));
    return false;
}

// Whether the store's folder takes a file; when not, nothing is changed.
bool canSave(const Store &store, const QString &storeName)
{
    const QString folder = QFileInfo(store.path).absolutePath();
    const QFileInfo info(folder);
    if ((info.isDir() || QDir().mkpath(folder)) && QFileInfo(folder).isWritable())
        return true;
    logger.error(QStringLiteral("Could not save the store \"{0}\": its folder cannot be written"), storeName);
    return false;
}

void save(const Store &store, const QString &storeName)
{
    const QVariantMap entries = store.entries;
    DiskWriter::instance().submit(
        store.path, {},
        [entries](const QString &path, const QByteArray &, QString *error) { return writeFile(path, entries, error); },
        [storeName](const QString &path, const QString &error) {
            logger.error(QStringLiteral("Could not save the store \"{0}\" ({1})"), storeName, error);
            // The file holds what was saved last; so must the store.
            const std::unique_ptr<Store> &slot = slotOf(storeName);
            if (slot && slot->path == path)
                drop(storeName);
        });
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

// Equal and of the same kinds all the way down: 1 and 1.0 are two values here.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid() || a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::QVariantMap) {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.size() != y.size())
            return false;
        for (auto it = x.cbegin(), jt = y.cbegin(); it != x.cend(); ++it, ++jt)
            if (it.key() != jt.key() || !sameValue(it.value(), jt.value()))
                return false;
        return true;
    }
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameValue(x.at(i), y.at(i)))
                return false;
        return true;
    }
    return a == b;
}

bool write(const QString &storeName, const QString &key, const QVariant &value)
{
    if (refuseEmpty(key))
        return false;
    Store &settings = store(storeName);
    const QString stored = storedKey(key);
    const bool hasLegacy = hasEarlierPlace(key) && settings.entries.contains(key);
    // A null QString is how texts say "none" here; Qt 6 does not count it as a null QVariant.
    const bool none =
        !value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
    const QVariant wrapped = none ? QVariant() : QVariant(QVariantMap{{valueKey, value}});
    // What the store holds already is not written again.
    if (!hasLegacy && sameValue(settings.entries.value(stored), wrapped))
        return true;
    if (!canSave(settings, storeName))
        return false;
    if (none)
        settings.entries.remove(stored);
    else
        settings.entries.insert(stored, wrapped);
    if (hasLegacy)
        settings.entries.remove(key);
    save(settings, storeName);
    return true;
}

QVariant read(const QString &storeName, const QString &key)
{
    if (key.isEmpty())
        return {};
    const Store &settings = store(storeName);
    const QString stored = storedKey(key);
    QVariant value = settings.entries.value(stored);
    if (!value.isValid() && hasEarlierPlace(key))
        value = settings.entries.value(key);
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
    static const QStringList accountKeys{QStringLiteral("userId"),      QStringLiteral("email"),
                                         QStringLiteral("firstName"),   QStringLiteral("lastName"),
                                         QStringLiteral("isAdmin"),     QStringLiteral("userImage"),
                                         QStringLiteral("sessionToken")};
    const QVariant isLogin = getFromOther(QStringLiteral("isLogin"));
    QVariantMap account;
    for (const QString &key : accountKeys)
        account.insert(key, getFromOther(key));

    for (const QString &name : {LOCAL, ADS}) {
        Store &settings = store(name);
        if (settings.entries.isEmpty() || !canSave(settings, name))
            continue;
        settings.entries.clear();
        save(settings, name);
    }

    if (!Toolbelt::isTruthy(isLogin))
        return;
    updateOther(QStringLiteral("isLogin"), isLogin);
    for (const QString &key : accountKeys) {
        if (Toolbelt::isTruthy(account.value(key)))
            updateOther(key, account.value(key));
    }
}

void Shared_Object::flush()
{
    DiskWriter::instance().flush();
}

void Shared_Object::setStorageDir(const QString &dir)
{
    flush(); // the stores' last changes reach their files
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
