#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <QVariant>

// Texture names and cache files of downloaded pictures. Folder and file names
// that come from sport names or address segments go through
// PathNames::safeSegment, and a resolved path always lies inside the app
// storage directory.
class QImageReader;

namespace ImageCacheFiles {

inline const QString LOGO_FOLDER = QStringLiteral("downloadedTexture");

// "png", "jpg", "PNG", "JPG", "JPEG", "jpeg": the endings the folder-qualified
// rule recognises (mixed case such as "Jpg" is not one of them).
bool isAcceptableImageFormat(const QString &ending);

// The last "/" segment less its extension (4 characters, or 5 for "jpeg").
QString plainName(const QString &address);
// Second-to-last segment + plainName when the address ends in an acceptable
// format, else the whole address.
QString folderQualifiedName(const QString &address);

// Folders of the sport selected in Constants at the moment of the call.
QString sportImageFolder();
QString photoFolder();

// File names inside those folders.
QString sportImageFileName(const QString &address); // last two segments joined
QString lastSegment(const QString &address);

// Absolute path of a cache file, or an empty text when the names would
// resolve outside the app storage directory.
QString filePath(const QString &folder, const QString &fileName);

// Reads a cached picture; a null image when the file is missing or unreadable.
QImage readImage(const QString &path);
// Tells `reader` the format the first bytes of the file at `path` name (PNG
// or JPEG, whatever the file's name says), so that it tries no other decoder:
// guessing loads every decoder plugin, with its libraries, first. False, and
// the reader left to guess, for any other content.
bool readAsContentSays(QImageReader &reader, const QString &path);
// The same for a picture in memory (a downloaded body).
bool readAsContentSays(QImageReader &reader, const QByteArray &bytes);
// Writes a picture, creating the folder; format "PNG" or "JPEG" (quality 75).
// Failures are reported by the result only.
bool writeImage(const QImage &image, const QString &path, const char *format);

// The same on a worker thread; the result arrives through the future.
QFuture<QImage> readImageLater(const QString &path);
// Deletes the stored copies of the picture at that address from every picture folder.
void erasePicture(const QString &address);
QFuture<bool> writeImageLater(const QImage &image, const QString &path, const char *format);

inline constexpr int JPEG_QUALITY = 75;

} // namespace ImageCacheFiles
