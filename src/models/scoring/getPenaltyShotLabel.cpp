/*
 * Maps a penalty kind to its long or short label; the overload without a kind looks one up for the
 * current root sport and takes the same path.
 */
#include "models/scoring/getPenaltyShotLabel.h"

#include "constants/Constants.h"

QString getPenaltyShotLabel(RootSportRoundEntry::Penalty penalty, bool abbreviated)
{
    switch (penalty) {
    case RootSportRoundEntry::Penalty::Kicks:
        return abbreviated ? QStringLiteral("PK") : QStringLiteral("Penalty Kicks");
    case RootSportRoundEntry::Penalty::Shots:
        return abbreviated ? QStringLiteral("PS") : QStringLiteral("Penalty Shots");
    case RootSportRoundEntry::Penalty::None:
        break;
    }
    // None ends here, and so would a value outside the enumeration.
    return QStringLiteral("?");
}

QString getPenaltyShotLabel(bool abbreviated)
{
    return getPenaltyShotLabel(RootSportRoundModel::lookup(Constants::CURRENT_ROOT_SPORT).penalty, abbreviated);
}
