# A game's (or practice's or event's) album page.
list(APPEND APP_SOURCES
    screens/gamealbum/ScheduleMoreContent.h screens/gamealbum/ScheduleMoreContent.cpp
)
list(APPEND APP_QML_FILES
    screens/gamealbum/ScheduleMoreContentView.qml
)
