# The pre-game and post-game pages and the game header they share.
list(APPEND APP_SOURCES
    screens/game/FollowGame.h screens/game/FollowGame.cpp
    screens/game/GameHeader.h screens/game/GameHeader.cpp
    screens/game/GameHeaderData.h screens/game/GameHeaderData.cpp
    screens/game/PostGame.h screens/game/PostGame.cpp
    screens/game/PreGame.h screens/game/PreGame.cpp
)
