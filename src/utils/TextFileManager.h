#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The response cache: the last parsed answer of every cacheable GET, one file
// per action and parameter string in "savedDataFiles" of the app storage
// directory. Files hold the value itself as CBOR (see the benchmark in
// tests/webservice), so a screen is built from it at once. Also answers a few
// questions about the other folders of the storage directory.
class TextFileManager
{
public:
    static inline const QString SAVED_DATA_FOLDER = QStringLiteral("savedDataFiles");
    // The largest answer kept or read back: a screen is built from it inside
    // one frame, and no real answer comes near this.
    static constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;

    // root: the app storage directory, fixed for the object's life.
    explicit TextFileManager(const QString &root);

    struct ReadResult
    {
        QVariant value;
        bool ok = false;
        QString error;
    };

    // The cache file name of a GET: the action, or the action, "_" and the
    // parameter string with every "&" removed.
    static QString cacheFileName(const QString &action, const QString &params);

    // Replaces the stored value atomically: a failed write leaves the old copy.
    // A value larger than MAX_FILE_BYTES is not kept, and its old copy goes.
    // The file is written off the GUI thread (reads meanwhile get the new
    // value); a value equal to the stored one is not written again, and
    // `unchanged` tells so.
    bool SaveTextFile(const QVariant &value, const QString &fileName, QString *error = nullptr,
                      bool *unchanged = nullptr);
    ReadResult read(const QString &fileName) const;
    // The stored value; on failure the error is logged and the result is the
    // record {"data": null}.
    QVariant ReadTextFile(const QString &fileName) const;
    bool DeleteFile(const QString &fileName);
    bool IfFileExist(const QString &fileName) const;

    bool IfFolderExist(const QString &folderName) const;
    bool IfFileExistInFolder(const QString &fileName, const QString &folderName) const;
    // The names of the folder's entries, each cut before its first ".".
    QStringList GetFileNamesInAFolder(const QString &folderName) const;
    // Deletes every file in "savedDataFiles"; the folder stays.
    void eraseSavedDataFiles();
    // Deletes the stored answers asked for that user id.
    void eraseAnswersOfUser(const QString &userId);

    // Where a cache name is stored; empty when the name is refused. Characters
    // outside [A-Za-z0-9_=.-] are escaped and ".." is refused, so the file
    // always lies inside "savedDataFiles".
    QString cacheFilePath(const QString &fileName) const;

    QString root() const { return m_root; }

    // The cache's serialisation on its own.
    static QByteArray encode(const QVariant &value, QString *error = nullptr);
    static ReadResult decode(const QByteArray &bytes);

private:
    QString insideRoot(const QString &relative) const;

    QString m_root;
};
