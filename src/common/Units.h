#pragma once

#include "constants/Constants.h"

// Design units of the 1242-unit-wide screen, in stage units.
inline double units(double designUnits)
{
    return designUnits * Constants::SCALE_FACTOR;
}
