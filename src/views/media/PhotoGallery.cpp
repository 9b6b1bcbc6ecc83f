/*
 * Writes pictures as JPEG files into a folder on a worker thread and reports the outcome by
 * signal. The worker picks a free name and writes the file under one lock, and its result string
 * is empty on success or else holds the error. The lock and the last written path are shared by
 * all galleries in the process.
 */
#include "views/media/PhotoGallery.h"

#include "utils/PathNames.h"
#include "utils/WorkerResult.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent>

namespace {
QMutex g_nameLock; // two saves at once must not pick the same free name
QString g_lastWritten;
} // namespace

DesktopPhotoGallery::DesktopPhotoGallery(QObject *parent)
    : PhotoGallery(parent)
{}

QString DesktopPhotoGallery::folder() const
{
    return m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : m_folder;
}

QString DesktopPhotoGallery::freeFileName(const QString &folder, const QString &name)
{
    static const QRegularExpression jpeg(QStringLiteral("\\.jpe?g$"), QRegularExpression::CaseInsensitiveOption);
    // An empty name becomes "photo", and a .jpg or .jpeg ending is cut so that it is not doubled.
    QString base = PathNames::safeSegment(name.isEmpty() ? QStringLiteral("photo") : name);
    base.remove(jpeg);
    const QDir dir(folder);
    QString candidate = base + QStringLiteral(".jpg");
    // Numbers start at 2: with photo.jpg and photo-2.jpg present, the answer is photo-3.jpg.
    for (int n = 2; dir.exists(candidate); ++n)
        candidate = QStringLiteral("%1-%2.jpg").arg(base).arg(n);
    return dir.filePath(candidate);
}

QString DesktopPhotoGallery::lastWrittenFile()
{
    QMutexLocker lock(&g_nameLock);
    return g_lastWritten;
}

void DesktopPhotoGallery::addPicture(const QImage &picture, const QString &name)
{
    const QString dir = folder();
    // The worker sees only copies; the answer comes back here, and not at all
    // once the gallery has gone.
    onWorkerResult(this, QtConcurrent::run([picture, name, dir] {
                       // Held until the write has ended, because a name counts as taken only once
                       // its file exists.
                       QMutexLocker lock(&g_nameLock);
                       if (dir.isEmpty() || !QDir().mkpath(dir))
                           return QStringLiteral("no pictures folder");
                       const QString path = freeFileName(dir, name);
                       QImageWriter writer(path, "JPEG");
                       writer.setQuality(75);
                       if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
                           return writer.errorString();
                       g_lastWritten = path;
                       return QString();
                   }),
                   [this](const QString &error) {
                       if (error.isEmpty())
                           emit added();
                       else
                           emit failed(error);
                   });
}
