/*
 * Scans the entries in order and returns the first match, logging a warning when it falls back to
 * 0.
 */
#include "utils/getRosterSelectedSportIndex.h"

#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"

#include <QVariantList>
#include <QVariantMap>

int getRosterSelectedSportIndex(const QVariant &studentDataProSports, double sportId)
{
    if (Toolbelt::hasValue(studentDataProSports)) {
        const QVariantList sports = studentDataProSports.toList();
        for (qsizetype i = 0; i < sports.size(); ++i) {
            if (Toolbelt::looseEqualsNumber(sports.at(i).toMap().value(QStringLiteral("sport_id")), sportId))
                return int(i);
        }
    }
    static const Logger log("getRosterSelectedSportIndex");
    log.warn(QStringLiteral("The sport ID {0} was not found in the student data provided. "
                            "Defaulted media array selection to 0"),
             sportId);
    // Also a valid position, so the caller cannot tell a missing sport from a match on the first
    // entry; for an empty list it points at nothing.
    return 0;
}
