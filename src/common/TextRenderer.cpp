#include "common/TextRenderer.h"

int TextRenderer::horizontalAlignment() const
{
    if (alignment == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (alignment == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}
