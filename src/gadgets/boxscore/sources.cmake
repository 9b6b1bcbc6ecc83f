list(APPEND APP_SOURCES
    gadgets/boxscore/BoxScoreGadget.h gadgets/boxscore/BoxScoreGadget.cpp
)
