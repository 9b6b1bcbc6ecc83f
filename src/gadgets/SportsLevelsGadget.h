#pragma once

#include "common/Units.h"

// The level selector's fixed height, which content heights subtract when a
// screen shows the selector. The selector itself is built on top of this.
struct SportsLevelsGadget
{
    static constexpr double HEIGHT_UNITS = 143;
    static double HEIGHT() { return units(HEIGHT_UNITS); }
};
