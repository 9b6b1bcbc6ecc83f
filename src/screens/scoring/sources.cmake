# The live-scoring sheet, its rows and the penalty row.
list(APPEND APP_SOURCES
    screens/scoring/ScoringCalls.h screens/scoring/ScoringCalls.cpp
    screens/scoring/RoundBar.h screens/scoring/RoundBar.cpp
    screens/scoring/PenaltyKickBar.h screens/scoring/PenaltyKickBar.cpp
    screens/scoring/RoundGroup.h screens/scoring/RoundGroup.cpp
    screens/scoring/GameStartOverlay.h screens/scoring/GameStartOverlay.cpp
    screens/scoring/GameManager.h screens/scoring/GameManager.cpp
)
list(APPEND APP_QML_FILES
    screens/scoring/GameManagerView.qml
    screens/scoring/RoundGroupView.qml
    screens/scoring/RoundBarLine.qml
    screens/scoring/RoundBarView.qml
    screens/scoring/RoundBarBaseballView.qml
    screens/scoring/RoundBarVolleyballView.qml
    screens/scoring/PenaltyKickBarView.qml
    screens/scoring/GameStartOverlayView.qml
)
