#pragma once

#include <QString>

// Server text reaches QML Text (StyledText) only through here: it keeps the
// app's subset (font with face, size and color; b, i, u, br) in a canonical
// form, closes what was left open and escapes everything else, so no tag can
// load a picture, follow a link or run anything.
namespace HtmlSubset {

QString sanitize(const QString &html);

// The subset as Qt Quick's StyledText draws it with pixel-sized fonts: inline
// faces and sizes are left to the label's own format, colours and styles stay.
// Measuring uses the same form, so the measured height is the drawn one.
QString styledTextForm(const QString &subset);

} // namespace HtmlSubset
