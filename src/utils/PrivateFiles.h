#pragma once

#include <QString>

class QFileDevice;

// The app's stores and caches hold what the user read and who the user is:
// their folders are the user's alone (0700), their files too (0600).
namespace PrivateFiles {

// Creates the folder and its missing parents; the folder itself ends 0700.
bool makeFolder(const QString &path);
// An existing file (0600) or folder (0700); false when it cannot be changed.
bool restrict(const QString &path, bool folder);
// An open file about to be written (a QSaveFile before its commit).
bool restrict(QFileDevice &file);

} // namespace PrivateFiles
