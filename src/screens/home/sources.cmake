# The sports home, the root page of every sport section.
list(APPEND APP_SOURCES
    screens/home/PendingRoute.h screens/home/PendingRoute.cpp
    screens/home/SportsHomeContentView.h screens/home/SportsHomeContentView.cpp
)
list(APPEND APP_QML_FILES
    screens/home/SportsHomeContentViewView.qml
)
