/*
 * Turns QVariant trees into tagged CBOR and back, and keeps each one as a file in the saved data
 * folder under the root. A save encodes the value, compares it with the copy already held and, if
 * it differs, queues it with DiskWriter. Since the file then lags behind, a read takes the queued
 * bytes first, and deletions also drop queued writes. Cache names become paths in cacheFilePath,
 * while questions about other folders go through insideRoot; both give an empty path for a refused
 * name, which callers check before touching the disk.
 */
#include "utils/TextFileManager.h"

#include "constants/Constants.h"
#include "utils/DiskWriter.h"
#include "core/Logger.h"
#include "utils/PrivateFiles.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

const Logger logger("TextFileManager");

// "Self-described CBOR" tag: marks our files and lets a later format differ.
constexpr quint64 kSelfDescribedTag = 55799;
// Answers nest a few levels; anything deeper is a damaged file.
constexpr int kMaxDepth = 256;

// Recurses straight into the writer, so a false return leaves a half-written item behind; encode
// then throws the whole buffer away.
bool writeValue(QCborStreamWriter &w, const QVariant &v, QString *error, int depth)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("value nested too deeply");
        return false;
    }
    // Invalid and null are kept apart: the first is stored as undefined, the second as null, and
    // readValue restores each as it was.
    if (!v.isValid()) {
        w.append(QCborSimpleType::Undefined);
        return true;
    }
    switch (v.typeId()) {
    case QMetaType::Nullptr:
        w.append(nullptr);
        return true;
    case QMetaType::Bool:
        w.append(v.toBool());
        return true;
    // CBOR records no C++ width, so integers are widened here and readValue picks a type by size:
    // a Short holding 5 comes back as an int.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        w.append(qint64(v.toLongLong()));
        return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        w.append(quint64(v.toULongLong()));
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        w.append(v.toDouble());
        return true;
    case QMetaType::QString:
        w.append(v.toString());
        return true;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        // A string list is stored like any list and comes back as a QVariantList of strings.
        const QVariantList list = v.toList();
        w.startArray(quint64(list.size()));
        for (const QVariant &element : list)
            if (!writeValue(w, element, error, depth + 1))
                return false;
        return w.endArray();
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // The map sorts the keys of a hash, whose own order can differ between runs. Equal hashes
        // thus give equal bytes, which the comparison in SaveTextFile relies on.
        const QVariantMap map = v.toMap();
        w.startMap(quint64(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            w.append(it.key());
            if (!writeValue(w, it.value(), error, depth + 1))
                return false;
        }
        return w.endMap();
    }
    // One unsupported value, however deep, fails the whole tree; nothing is silently left out.
    default:
        *error = QStringLiteral("a value of type %1 cannot be stored").arg(QString::fromLatin1(v.typeName()));
        return false;
    }
}

// A CBOR string may arrive in several chunks, and reading goes on until the end marker. That last
// read is needed even after a single chunk, as it moves the reader past the string.
bool readText(QCborStreamReader &r, QString *out)
{
    out->clear();
    auto chunk = r.readString();
    while (chunk.status == QCborStreamReader::Ok) {
        *out += chunk.data;
        chunk = r.readString();
    }
    return chunk.status == QCborStreamReader::EndOfString;
}

// The caller sets *ok to true beforehand; this code only ever clears it. An invalid QVariant is no
// sign of failure, because a stored undefined gives one too.
QVariant readValue(QCborStreamReader &r, bool *ok, int depth)
{
    if (depth > kMaxDepth) {
        *ok = false;
        return {};
    }
    switch (r.type()) {
    case QCborStreamReader::UnsignedInteger: {
        const quint64 u = r.toUnsignedInteger();
        r.next();
        // The smallest fitting type is chosen: 7 becomes an int, 3000000000 a qlonglong, and a
        // value above the signed 64-bit range a qulonglong.
        if (u <= quint64(std::numeric_limits<int>::max()))
            return int(u);
        if (u <= quint64(std::numeric_limits<qint64>::max()))
            return QVariant::fromValue<qlonglong>(qlonglong(u));
        return QVariant::fromValue<qulonglong>(u);
    }
    case QCborStreamReader::NegativeInteger: {
        const qint64 i = r.toInteger();
        r.next();
        if (i >= std::numeric_limits<int>::min())
            return int(i);
        return QVariant::fromValue<qlonglong>(i);
    }
    // writeValue widens floats to double, so the shorter CBOR float types are not expected and end
    // in the default branch as damage.
    case QCborStreamReader::Double: {
        const double d = r.toDouble();
        r.next();
        return d;
    }
    case QCborStreamReader::SimpleType: {
        const QCborSimpleType s = r.toSimpleType();
        r.next();
        switch (s) {
        case QCborSimpleType::True:
            return true;
        case QCborSimpleType::False:
            return false;
        case QCborSimpleType::Null:
            return QVariant::fromValue(nullptr);
        case QCborSimpleType::Undefined:
            return {};
        default:
            break;
        }
        *ok = false;
        return {};
    }
    case QCborStreamReader::String: {
        QString text;
        if (!readText(r, &text))
            *ok = false;
        return text;
    }
    case QCborStreamReader::Array: {
        QVariantList list;
        if (!r.enterContainer()) {
            *ok = false;
            return {};
        }
        // After a failed element the reader still stands inside the container, so the loop stops
        // at once and leaveContainer is skipped.
        while (*ok && r.hasNext())
            list.append(readValue(r, ok, depth + 1));
        if (*ok && !r.leaveContainer())
            *ok = false;
        return list;
    }
    case QCborStreamReader::Map: {
        QVariantMap map;
        if (!r.enterContainer()) {
            *ok = false;
            return {};
        }
        while (*ok && r.hasNext()) {
            QString key;
            // Keys must be text, as writeValue writes them; the type is tested before readText,
            // which expects to stand on a string.
            if (!r.isString() || !readText(r, &key)) {
                *ok = false;
                break;
            }
            // If a key occurs twice, the later value replaces the earlier one.
            map.insert(key, readValue(r, ok, depth + 1));
        }
        if (*ok && !r.leaveContainer())
            *ok = false;
        return map;
    }
    default:
        *ok = false;
        return {};
    }
}

// "%" is not kept, so a name that already looks escaped stays distinct: "a%2F" becomes "a%252F",
// while "a/" becomes "a%2F".
bool isKeptInName(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'='
           || c == u'.' || c == u'-';
}

// Works on UTF-8 bytes: "/" becomes "%2F" and "é" becomes "%C3%A9". The cast to uchar matters
// where char is signed, since the byte C3 would otherwise be formatted as a negative number.
QString escapedName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (isKeptInName(c)) {
            out += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

} // namespace

// The root is made absolute and clean once, because later checks compare paths as plain strings.
TextFileManager::TextFileManager(const QString &root)
    : m_root(QDir::cleanPath(QDir(root).absolutePath()))
{}

// The action "list" with "id=5&lang=en" gives "list_id=5lang=en". eraseAnswersOfUser searches
// names of this form, so the two must change together.
QString TextFileManager::cacheFileName(const QString &action, const QString &params)
{
    if (params.isEmpty())
        return action;
    return action + QLatin1Char('_') + QString(params).remove(QLatin1Char('&'));
}

// An empty result means failure. It cannot be mistaken for a stored value, since the tag alone
// takes three bytes.
QByteArray TextFileManager::encode(const QVariant &value, QString *error)
{
    QByteArray bytes;
    QCborStreamWriter w(&bytes);
    w.append(QCborTag(kSelfDescribedTag));
    QString why;
    if (!writeValue(w, value, &why, 0)) {
        if (error)
            *error = why;
        return {};
    }
    return bytes;
}

TextFileManager::ReadResult TextFileManager::decode(const QByteArray &bytes)
{
    QCborStreamReader r(bytes);
    // Empty input has no tag and is refused here as well.
    if (!r.isTag() || r.toTag() != QCborTag(kSelfDescribedTag))
        return {{}, false, QStringLiteral("not a cache file")};
    r.next();
    bool ok = true;
    QVariant value = readValue(r, &ok, 0);
    if (!ok || r.lastError() != QCborError::NoError)
        return {{}, false, QStringLiteral("damaged cache file: %1").arg(r.lastError().toString())};
    // A complete value followed by more bytes is refused too: a 40-byte value in a 50-byte file
    // counts as damage.
    if (r.currentOffset() != bytes.size())
        return {{}, false, QStringLiteral("damaged cache file: data after the value")};
    return {value, true, {}};
}

QString TextFileManager::cacheFilePath(const QString &fileName) const
{
    if (fileName.isEmpty() || fileName.contains(QStringLiteral("..")))
        return {};
    const QString folder = m_root + QLatin1Char('/') + SAVED_DATA_FOLDER;
    const QString path =
        QDir::cleanPath(folder + QLatin1Char('/') + escapedName(fileName) + Constants::DATA_FILE_EXTENSION);
    // The parent must be exactly the cache folder, so a name can reach neither a subfolder nor a
    // place outside.
    if (QFileInfo(path).absolutePath() != folder)
        return {};
    return path;
}

// True means that the value is queued or was already held, not that it is on the disk.
bool TextFileManager::SaveTextFile(const QVariant &value, const QString &fileName, QString *error, bool *unchanged)
{
    // Cleared before the first check, so each failure path leaves it false.
    if (unchanged)
        *unchanged = false;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString path = cacheFilePath(fileName);
    if (path.isEmpty())
        return fail(QStringLiteral("refused cache name"));
    QString why;
    const QByteArray bytes = encode(value, &why);
    if (bytes.isEmpty())
        return fail(why);
    if (bytes.size() > MAX_FILE_BYTES) {
        DeleteFile(fileName); // an older, smaller copy would be shown for it
        return fail(QStringLiteral("an answer of %1 bytes is too large to keep").arg(bytes.size()));
    }
    if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(SAVED_DATA_FOLDER));
    // Most fresh answers equal the stored one; that costs a read, not a synced write.
    const std::optional<QByteArray> waiting = DiskWriter::instance().pending(path);
    bool same = false;
    // Queued bytes outrank the file. With A on the disk and B queued, saving A again must count as
    // a change, or B would land and stay.
    if (waiting) {
        same = *waiting == bytes;
    } else if (QFileInfo(path).size() == bytes.size()) {
        // The file is read only when the sizes agree. A missing file has size 0, which the encoded
        // bytes never have.
        QFile stored(path);
        same = stored.open(QIODevice::ReadOnly) && stored.readAll() == bytes;
    }
    if (same) {
        if (unchanged)
            *unchanged = true;
        return true;
    }
    // The synced replace runs off the GUI thread; until it is done, reads get these bytes.
    DiskWriter::instance().submit(path, bytes, &DiskWriter::replaceFile);
    return true;
}

TextFileManager::ReadResult TextFileManager::read(const QString &fileName) const
{
    const QString path = cacheFilePath(fileName);
    if (path.isEmpty())
        return {{}, false, QStringLiteral("refused cache name")};
    // Queued bytes are newer than the file, so they are decoded without opening it.
    if (const std::optional<QByteArray> waiting = DiskWriter::instance().pending(path))
        return decode(*waiting);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, false, file.errorString()};
    // Checked before readAll, so that an oversized file is not loaded into memory.
    if (file.size() > MAX_FILE_BYTES)
        return {{}, false, QStringLiteral("a file of %1 bytes is too large to read").arg(file.size())};
    return decode(file.readAll());
}

// The fallback record looks the same as a stored {"data": null}; a caller that must tell them
// apart uses read.
QVariant TextFileManager::ReadTextFile(const QString &fileName) const
{
    ReadResult result = read(fileName);
    if (result.ok)
        return result.value;
    // The name holds the parameter string, which no log line carries.
    logger.error(QStringLiteral("Cannot read a cache file: {0}"), result.error);
    return QVariantMap{{QStringLiteral("data"), QVariant::fromValue(nullptr)}};
}

bool TextFileManager::DeleteFile(const QString &fileName)
{
    const QString path = cacheFilePath(fileName);
    if (path.isEmpty())
        return false;
    // Asked before the drop, which forgets the queued write. A value that had not reached the disk
    // still counts as deleted.
    const bool waiting = DiskWriter::instance().pending(path).has_value();
    DiskWriter::instance().drop([&path](const QString &written) { return written == path; });
    return (QFile::exists(path) && QFile::remove(path)) || waiting;
}

// A queued save counts as an existing file, in step with what read would return.
bool TextFileManager::IfFileExist(const QString &fileName) const
{
    const QString path = cacheFilePath(fileName);
    return !path.isEmpty() && (QFileInfo(path).isFile() || DiskWriter::instance().pending(path));
}

QString TextFileManager::insideRoot(const QString &relative) const
{
    const QString path = QDir::cleanPath(m_root + QLatin1Char('/') + relative);
    // The added slash keeps out neighbours that share a prefix: with the root "/data/app",
    // "../app2" resolves to "/data/app2" and is refused. The root itself is allowed.
    if (path != m_root && !path.startsWith(m_root + QLatin1Char('/')))
        return {};
    return path;
}

bool TextFileManager::IfFolderExist(const QString &folderName) const
{
    const QString path = insideRoot(folderName);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// A folder of that name counts as well, unlike in IfFileExist.
bool TextFileManager::IfFileExistInFolder(const QString &fileName, const QString &folderName) const
{
    const QString path = insideRoot(folderName + QLatin1Char('/') + fileName);
    return !path.isEmpty() && QFileInfo(path).exists();
}

QStringList TextFileManager::GetFileNamesInAFolder(const QString &folderName) const
{
    const QString path = insideRoot(folderName);
    if (path.isEmpty())
        return {};
    QStringList names;
    const QStringList entries =
        QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    // "a.b.txt" gives "a" and ".hidden" gives an empty string. "a.txt" and "a.png" both give "a",
    // so the list may hold duplicates.
    for (const QString &entry : entries)
        names << entry.section(QLatin1Char('.'), 0, 0);
    return names;
}

void TextFileManager::eraseAnswersOfUser(const QString &userId)
{
    // An empty id would leave a pattern that fits other users' answers.
    if (userId.isEmpty())
        return;
    const QString inside = m_root + QLatin1Char('/') + SAVED_DATA_FOLDER + QLatin1Char('/');
    QDir folder(inside);
    // The parameter strings lose their "&" in the names: an id ends where a digit does not follow.
    const QRegularExpression ofUser(QStringLiteral("user_id=") + QRegularExpression::escape(escapedName(userId))
                                    + QStringLiteral("(?![0-9])"));
    // Answers still on their way to the disk go too, or they would land after the erase.
    DiskWriter::instance().drop([&](const QString &written) {
        // Only the part after the folder is matched, so text in the root's own path cannot decide.
        // For id 12, "list_user_id=12lang=en" matches and "list_user_id=123" does not.
        return written.startsWith(inside) && ofUser.match(QStringView(written).mid(inside.size())).hasMatch();
    });
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        if (ofUser.match(file).hasMatch())
            folder.remove(file);
}

void TextFileManager::eraseSavedDataFiles()
{
    const QString inside = m_root + QLatin1Char('/') + SAVED_DATA_FOLDER + QLatin1Char('/');
    // Queued writes go first, even when the folder does not exist yet; otherwise one could land
    // after the files were removed.
    DiskWriter::instance().drop([&inside](const QString &written) { return written.startsWith(inside); });
    QDir folder(inside);
    if (!folder.exists())
        return;
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        folder.remove(file);
}
