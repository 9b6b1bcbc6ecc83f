#pragma once

#include <QString>

// The name of the level with this id among the sport levels model's levels, or
// "unknown levelID, ID:" and the id.
QString getSportLevelNameFromID(qint32 id);
