/*
 * Derives file names and folders for cached pictures from their addresses and the selected sport,
 * and reads, writes and removes the image files under the app's storage folder. filePath() joins a
 * folder and a name into a path, or returns an empty one when either is refused. readImage()
 * answers an empty path with a null image and writeImage() with false, so the result can be passed
 * straight on. The two "Later" functions run the same code on Qt's global thread pool.
 */
#include "utils/ImageCacheFiles.h"

#include "constants/Constants.h"
#include "platform/PlatformInfo.h"
#include "utils/PathNames.h"
#include "utils/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

namespace ImageCacheFiles {

namespace {
QStringList segments(const QString &address)
{
    // Even an empty address gives a list with one empty element, so constLast() and the index
    // arithmetic in the callers have something to work on.
    return address.split(QLatin1Char('/'));
}

QString stripExtension(const QString &segment)
{
    const QStringList parts = segment.split(QLatin1Char('.'));
    const QString ext = parts.size() > 1 ? parts.at(1) : QString();
    // Counts the dot as well: 5 for ".jpeg", 4 for a three-letter ending, so "logo.jpeg" and
    // "logo.png" both give "logo". The segment must therefore have an ending. qMax turns a segment
    // shorter than the cut into an empty text.
    const int cut = (ext == QLatin1String("jpeg") || ext == QLatin1String("JPEG")) ? 5 : 4;
    return segment.left(qMax(0, segment.size() - cut));
}

// The selected sport id as text when it is a number, else a null text.
QString numericSportId()
{
    const QVariant id = Constants::SELECTED_SPORT_ID;
    if (!id.isValid() || id.isNull())
        return {};
    const QString text = id.toString().trimmed();
    bool ok = false;
    // The conversion only tests the text; the trimmed text itself is returned, so the id keeps its
    // spelling in folder names.
    text.toDouble(&ok);
    return ok ? text : QString();
}
} // namespace

bool isAcceptableImageFormat(const QString &ending)
{
    // The comparison is exact, so a mixed spelling such as "Png" is not accepted.
    static const QStringList formats{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("PNG"),
                                     QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("jpeg")};
    return formats.contains(ending);
}

QString lastSegment(const QString &address)
{
    return segments(address).constLast();
}

QString plainName(const QString &address)
{
    return stripExtension(lastSegment(address));
}

QString folderQualifiedName(const QString &address)
{
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    // An address without an accepted ending comes back whole. Otherwise folder and name are joined
    // without a separator: "a/teams/12.png" gives "teams12".
    if (dot < 0 || !isAcceptableImageFormat(address.mid(dot + 1)))
        return address;
    const QStringList parts = segments(address);
    const QString parent = parts.size() > 1 ? parts.at(parts.size() - 2) : QString();
    return parent + stripExtension(parts.constLast());
}

QString sportImageFolder()
{
    const QString id = numericSportId();
    QString folder = QStringLiteral("downloadedTexture_") + Constants::SELECTED_SPORT;
    // With sport "Golf", id 7 gives "downloadedTexture_Golf_7"; an id that is not a number leaves
    // the name at "downloadedTexture_Golf".
    if (!id.isNull())
        folder += QLatin1Char('_') + id;
    return folder;
}

QString photoFolder()
{
    const QVariant id = Constants::SELECTED_SPORT_ID;
    // Unlike in sportImageFolder(), the id part is always there: a missing id is spelled "null",
    // and text that is no number is kept. Changing either form would leave photos already stored
    // under the old folder name unfound.
    const QString idText = (!id.isValid() || id.isNull()) ? QStringLiteral("null") : id.toString();
    return QStringLiteral("downloadedPhotos_") + Constants::SELECTED_SPORT + QLatin1Char('_') + idText;
}

QString sportImageFileName(const QString &address)
{
    const QStringList parts = segments(address);
    const QString parent = parts.size() > 1 ? parts.at(parts.size() - 2) : QString();
    // The parent folder goes in front so that pictures with the same file name stay apart:
    // "a/teams/12.png" gives "teams12.png".
    return parent + parts.constLast();
}

QString filePath(const QString &folder, const QString &fileName)
{
    const QString root = QDir::cleanPath(QDir(PlatformInfo::appStorageDir()).absolutePath());
    const QString folderName = PathNames::safeSegment(folder);
    const QString name = PathNames::safeSegment(fileName);
    if (folderName.isEmpty() || name.isEmpty())
        return {};
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + folderName + QLatin1Char('/') + name);
    const QString expectedDir = root + QLatin1Char('/') + folderName;
    // The cleaned path must still lie directly in the expected folder. A ".." left in a segment
    // would shift it and fail this comparison.
    if (QFileInfo(path).absolutePath() != expectedDir || !path.startsWith(root + QLatin1Char('/')))
        return {};
    return path;
}

bool readAsContentSays(QImageReader &reader, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Eight bytes cover the PNG signature, the longer of the two compared; JPEG needs only three.
    return readAsContentSays(reader, file.read(8));
}

bool readAsContentSays(QImageReader &reader, const QByteArray &head)
{
    QByteArray format;
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        format = QByteArrayLiteral("png");
    else if (head.startsWith("\xff\xd8\xff"))
        format = QByteArrayLiteral("jpeg");
    else
        return false;
    reader.setFormat(format);
    // With detection off, the reader uses the format set here and does not try others. When
    // neither signature matches, the function has returned before touching the reader.
    reader.setAutoDetectImageFormat(false);
    return true;
}

QImage readImage(const QString &path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // Sport cache files are PNG also under a ".jpg" name.
    if (!readAsContentSays(reader, path))
        reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the picture, so a photo taken sideways comes out upright.
    reader.setAutoTransform(true);
    return reader.read();
}

bool writeImage(const QImage &image, const QString &path, const char *format)
{
    if (path.isEmpty() || image.isNull())
        return false;
    // The folder must exist first, because QSaveFile creates its temporary file beside the target.
    if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !PrivateFiles::restrict(file))
        return false;
    QImageWriter writer(&file, format);
    // The format text is compared exactly, so only "JPEG" in capitals gets the quality setting.
    if (qstrcmp(format, "JPEG") == 0)
        writer.setQuality(JPEG_QUALITY);
    if (!writer.write(image)) {
        // Discards the temporary file, so a picture already stored at the path stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void erasePicture(const QString &address)
{
    if (address.isEmpty())
        return;
    QDir root(PlatformInfo::appStorageDir());
    const QStringList folders = root.entryList({LOGO_FOLDER + QLatin1Char('*'), QStringLiteral("downloadedPhotos_*")},
                                               QDir::Dirs | QDir::NoDotAndDotDot);
    // The address does not tell which sport or naming was used when the picture was stored, so
    // both names are tried in each matching folder: "teams12.png" and "12.png" for
    // "a/teams/12.png". Removing a file that is not there just fails, and that result is ignored.
    const QStringList names{sportImageFileName(address), lastSegment(address)};
    for (const QString &folder : folders)
        for (const QString &name : names)
            if (const QString path = filePath(folder, name); !path.isEmpty())
                QFile::remove(path);
}

QFuture<QImage> readImageLater(const QString &path)
{
    // The task holds its own copy of the path, so the caller's text may change or go away before
    // it runs.
    return QtConcurrent::run(&readImage, path);
}

QFuture<bool> writeImageLater(const QImage &image, const QString &path, const char *format)
{
    // The format is one of the literals above, so the pointer outlives the job.
    return QtConcurrent::run(&writeImage, image, path, format);
}

} // namespace ImageCacheFiles
