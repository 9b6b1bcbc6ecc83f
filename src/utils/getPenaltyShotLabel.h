#pragma once

#include <QString>

// The name of the penalty round for the root sport of the game shown
// (CURRENT_ROOT_SPORT); "?" for sports without one.
QString getPenaltyShotLabel(bool abbreviated = false);
