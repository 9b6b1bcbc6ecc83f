# Live scoring rules shared by the score sheet and the game pages' box score.
list(APPEND APP_SOURCES
    models/scoring/RootSportRoundModel.h models/scoring/RootSportRoundModel.cpp
    models/scoring/getPenaltyShotLabel.h models/scoring/getPenaltyShotLabel.cpp
    models/scoring/PenaltyKickRecord.h models/scoring/PenaltyKickRecord.cpp
    models/scoring/ScoreValue.h models/scoring/ScoreValue.cpp
)
