/*
 * Switches on the global root sport at the time of the call; both soccer sports share a label, and
 * "?" is the same in either length.
 */
#include "utils/getPenaltyShotLabel.h"

#include "constants/Constants.h"
#include "constants/SportIds.h"

QString getPenaltyShotLabel(bool abbreviated)
{
    switch (Constants::CURRENT_ROOT_SPORT) {
    case SportIds::BOYS_SOCCER:
    case SportIds::GIRLS_SOCCER:
        return abbreviated ? QStringLiteral("PK") : QStringLiteral("Penalty Kicks");
    case SportIds::FIELD_HOCKEY:
        return abbreviated ? QStringLiteral("PS") : QStringLiteral("Penalty Shots");
    default:
        return QStringLiteral("?");
    }
}
