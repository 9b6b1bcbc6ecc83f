/*
 * Builds a row from up to two coloured rectangles, the background above and the line directly
 * under it. A part is made only when both its sides are non-zero, and the row takes the size of
 * what was made.
 */
#include "gadgets/BroltListBgWithLineSupported.h"

#include "gadgets/BroltBackground.h"

BroltListBgWithLineSupported::BroltListBgWithLineSupported(QQuickItem *parent)
    : QQuickItem(parent)
{}

BroltListBgWithLineSupported *BroltListBgWithLineSupported::create(QQuickItem *parent, double bgWidth, double bgHeight,
                                                                   quint32 bgColor, double lineWidth, double lineHeight,
                                                                   quint32 lineColor)
{
    auto *row = new BroltListBgWithLineSupported(parent);
    double bottom = 0;
    double width = 0;
    auto adopt = [row](BroltBackground *part) {
        part->setParent(row);
        part->setParentItem(row);
        return part;
    };
    if (bgWidth != 0 && bgHeight != 0) {
        row->m_background = adopt(BroltBackground::make(bgWidth, bgHeight, bgColor));
        bottom = bgHeight;
        width = bgWidth;
    }
    if (lineWidth != 0 && lineHeight != 0) {
        row->m_line = adopt(BroltBackground::make(lineWidth, lineHeight, lineColor));
        // The line starts where the background ends, or at 0 without one: heights 100 and 2 give a
        // row 102 high.
        row->m_line->setY(bottom);
        bottom += lineHeight;
        width = qMax(width, lineWidth);
    }
    row->setSize({width, bottom});
    return row;
}
