/*
 * Gives the cover's view its scale and notch flag, and passes a press on as startTapped from
 * inside the error guard.
 */
#include "screens/scoring/GameStartOverlay.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"

bool GameStartOverlay::notched() const
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
}

void GameStartOverlay::startPressed()
{
    UncaughtErrors::guard(QStringLiteral("GameStartOverlay::startPressed"), [&] { emit startTapped(); });
}

double GameStartOverlay::unit()
{
    return Constants::SCALE_FACTOR;
}
