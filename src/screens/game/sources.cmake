# The game header shared by the pre-game and post-game pages, and the pages.
list(APPEND APP_SOURCES
    screens/game/FollowGame.h screens/game/FollowGame.cpp
    screens/game/GameHeader.h screens/game/GameHeader.cpp
    screens/game/GameHeaderData.h screens/game/GameHeaderData.cpp
)
