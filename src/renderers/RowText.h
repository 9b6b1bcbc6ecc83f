#pragma once

#include <QString>
#include <QVariant>

// The texts of list rows. A row cell is one line of a fixed width: what the
// server sends is read as plain text (its own markup goes, since a font size
// of its own would spill over the rows around it), capped before anything is
// laid out, and elided to the cell's width.
namespace RowText {

// Characters of a field read at all, and the most a cell shows.
inline constexpr qsizetype FIELD_READ_LIMIT = 2000;
inline constexpr qsizetype SHOWN_LIMIT = 200;

// The field as plain text: tags dropped, the common entities read, runs of
// white space made one space; at most SHOWN_LIMIT characters. No value: "".
QString plain(const QVariant &field);
// Plain text elided at the right to `width` pixels in the font, escaped for
// the cell's font tag.
QString fitted(const QString &plain, const QString &fontName, double pixelSize, double width);

} // namespace RowText
