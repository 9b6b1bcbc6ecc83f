/*
 * Spares callers a null check by substituting a default-constructed level.
 */
#include "utils/getValidSportLevel.h"

SportLevelVOPtr getValidSportLevel(const SportLevelVOPtr &sportLevel)
{
    return sportLevel ? sportLevel : std::make_shared<SportLevelVO>();
}
