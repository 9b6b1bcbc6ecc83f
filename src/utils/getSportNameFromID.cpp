/*
 * Finds a sport's name in a linear search of the app data, where the first entry with the id wins.
 */
#include "utils/getSportNameFromID.h"

#include "constants/Constants.h"
#include "tulk/toolbelt/Toolbelt.h"

std::optional<QString> getSportNameFromID(qint32 id, QString *error)
{
    const QVariant sportList = Constants::APP_DATA.value(QStringLiteral("sport_list"));
    if (!Toolbelt::hasValue(sportList, true)) {
        if (error)
            *error = QStringLiteral("Tried to get sport name from ID but the list of sports did not exist!");
        return std::nullopt;
    }
    for (const QVariant &entry : sportList.toList()) {
        const QVariantMap sport = entry.toMap();
        // An entry that is no map turns into an empty one through toMap and is passed over, not
        // treated as an error.
        if (!sport.isEmpty() && Toolbelt::looseEqualsNumber(sport.value(QStringLiteral("sport_id")), id))
            return Toolbelt::toText(sport.value(QStringLiteral("sport_name")));
    }
    return QStringLiteral("unknown sport, ID:%1").arg(id);
}
