/*
 * Turns a text format's names into values to draw with; an alignment other than "center" or
 * "right" counts as left.
 */
#include "common/TextRenderer.h"

#include "constants/FontNames.h"

int TextRenderer::horizontalAlignment() const
{
    if (alignment == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (alignment == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QString TextRenderer::family() const
{
    return font.isEmpty() ? FontNames::OPEN_SANS_REGULAR : font;
}
