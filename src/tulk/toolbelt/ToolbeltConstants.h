#pragma once

#include <QtGlobal>

struct ToolbeltConstants
{
    // Integer ids without a value hold this marker (never -1 or 0, which are real ids).
    static constexpr qint32 INTEGER_INVALID_VALUE = -9001009;
};
