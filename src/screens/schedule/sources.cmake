# The schedule list with its type filters, and the row texts the sports home shares.
list(APPEND APP_SOURCES
    screens/schedule/ScheduleFilterSelectionBar.h screens/schedule/ScheduleFilterSelectionBar.cpp
    screens/schedule/ScheduleHomeContentView.h screens/schedule/ScheduleHomeContentView.cpp
    screens/schedule/ScheduleRowItems.h screens/schedule/ScheduleRowItems.cpp
)
list(APPEND APP_QML_FILES
    screens/schedule/ScheduleHomeContentViewView.qml
)
