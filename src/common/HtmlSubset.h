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

// A label shows at most this many characters of a text, then an ellipsis:
// laying out and drawing more would take longer than a frame.
inline constexpr qsizetype MAX_VISIBLE = 8000;
// After this many characters without a place to break, one is made (a zero
// width space): text with no break is laid out in time growing with the
// square of its length.
inline constexpr int MAX_UNBROKEN_RUN = 32;
// A font tag's pixel size is at most this many times the label's own.
inline constexpr double MAX_FONT_SCALE = 3;

// Linear in the length of the text. Cuts and breaks fall between graphemes.
QString sanitize(const QString &html);

// The sanitised subset as Text.RichText and QTextDocument draw it: font tags
// become spans whose face and pixel size survive (a font tag's size is in the
// label's own units, not HTML's 1 to 7), a size at most MAX_FONT_SCALE times
// `labelPixelSize` when that is given.
QString richTextForm(const QString &subset, double labelPixelSize = 0);

// sanitize() followed by richTextForm(): what labels and buttons draw and measure.
QString drawnForm(const QString &html, double labelPixelSize = 0);

// The subset as Text.StyledText draws it: faces and sizes are dropped, only
// colours and styles stay (StyledText ignores them for pixel-sized fonts).
QString styledTextForm(const QString &subset);

} // namespace HtmlSubset
