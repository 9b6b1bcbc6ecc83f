#pragma once

#include "models/scoring/RootSportRoundModel.h"

#include <QString>

// The name of a penalty round: "Penalty Kicks" / "PK", "Penalty Shots" / "PS",
// "?" where there is none.
QString getPenaltyShotLabel(RootSportRoundEntry::Penalty penalty, bool abbreviated);

// The same for the root sport of the game shown (CURRENT_ROOT_SPORT).
QString getPenaltyShotLabel(bool abbreviated = false);
