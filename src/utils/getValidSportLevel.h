#pragma once

#include "vo/SportLevelVO.h"

// The level itself, or a new default level when there is none; never null.
SportLevelVOPtr getValidSportLevel(const SportLevelVOPtr &sportLevel);
