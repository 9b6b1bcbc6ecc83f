/*
 * Sets the changing members of Constants back to their launch defaults, by expanding
 * CONSTANTS_STATE into one assignment per row.
 */
#include "constants/Constants.h"

void Constants::resetToDefaults()
{
// The braces give each row its own scope, so the name fresh can repeat.
#define CONSTANTS_RESET(type, name, value)                                                                             \
    {                                                                                                                  \
        type fresh = value;                                                                                            \
        name = std::move(fresh);                                                                                       \
    }
    CONSTANTS_STATE(CONSTANTS_RESET)
#undef CONSTANTS_RESET
}
