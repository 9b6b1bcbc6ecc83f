#pragma once

// The level selector lives with the other selectors.
#include "gadgets/selectors/SportsLevelsGadget.h"
