/*
 * Creates folders and sets files and folders to owner-only access; makeFolder() ends in the same
 * restrict() that callers use for existing paths.
 */
#include "utils/PrivateFiles.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace PrivateFiles {

namespace {
QFileDevice::Permissions ownerOnly(bool folder)
{
    QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Without the execute bit the owner could not enter the folder.
    if (folder)
        owner |= QFileDevice::ExeOwner;
    return owner;
}
} // namespace

bool makeFolder(const QString &path)
{
    return QDir().mkpath(path) &&restrict(path, true);
}

bool restrict(const QString &path, bool folder)
{
    return QFileInfo::exists(path) && QFile::setPermissions(path, ownerOnly(folder));
}

bool restrict(QFileDevice &file)
{
    return file.setPermissions(ownerOnly(false));
}

} // namespace PrivateFiles
