#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The app's own font family names ("OpenSans", "OpenSansBold", ...) mapped onto
// the free faces shipped in assets/fonts/. After registerFonts() a QFont or a
// QML `font.family` with one of these names draws the intended face.
namespace Fonts {

struct Family
{
    QString appFamily; // the name texts ask for
    QString face;      // the shipped family that stands in for it
};

// The app's families and their stand-ins.
const QList<Family> &families();

// Registers every .ttf/.otf file of `dir` (by default assets/fonts/ of the
// application directory) and maps the app's families onto them. True when every
// stand-in face is available afterwards. Safe to call more than once. Waits
// for a registration that startRegistering() left running.
bool registerFonts(const QString &dir = {});

// Maps the app's families at once and starts registering the files of `dir`
// on a worker, so that the font configuration's first load (tens of
// milliseconds) runs beside the rest of the start; registerFonts() then
// finishes the job. GUI thread, with the application object made.
void startRegistering(const QString &dir = {});

} // namespace Fonts
