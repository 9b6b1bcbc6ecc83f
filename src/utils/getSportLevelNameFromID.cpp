/*
 * Looks a level's name up in a linear search that ends at the first matching id.
 */
#include "utils/getSportLevelNameFromID.h"

#include "models/SportsLevelsModel.h"

QString getSportLevelNameFromID(qint32 id)
{
    for (const auto &level : SportsLevelsModel::getInstance().data()) {
        if (level->levelId() == id)
            return level->levelName();
    }
    return QStringLiteral("unknown levelID, ID:%1").arg(id);
}
