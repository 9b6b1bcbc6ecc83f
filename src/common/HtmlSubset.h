#pragma once

#include <QString>

// Server text reaches QML Text only through here: it keeps the app's subset
// (font with face, size and color; b, i, u, br) in a canonical form, closes
// what was left open and escapes everything else, so no tag can load a
// picture, follow a link or run anything.
namespace HtmlSubset {

// Tags nested deeper than this are dropped (their text stays): layout of
// rich text grows with the square of the nesting depth.
inline constexpr int MAX_DEPTH = 16;

// Linear in the length of the text.
QString sanitize(const QString &html);

// The sanitised subset as Text.RichText and QTextDocument draw it: font tags
// become spans whose face and pixel size survive (a font tag's size is in the
// label's own units, not HTML's 1 to 7).
QString richTextForm(const QString &subset);

// sanitize() followed by richTextForm(): what labels and buttons draw and measure.
QString drawnForm(const QString &html);

// The subset as Text.StyledText draws it: faces and sizes are dropped, only
// colours and styles stay (StyledText ignores them for pixel-sized fonts).
QString styledTextForm(const QString &subset);

} // namespace HtmlSubset
