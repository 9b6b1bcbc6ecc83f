# The schedule detail, its child pages and the description block.
list(APPEND APP_SOURCES
    screens/scheduledetail/DescriptionField.h screens/scheduledetail/DescriptionField.cpp
    screens/scheduledetail/ScheduleDetail.h screens/scheduledetail/ScheduleDetail.cpp
    screens/scheduledetail/PracticeEvent.h screens/scheduledetail/PracticeEvent.cpp
    screens/scheduledetail/ScheduleItemPage.h screens/scheduledetail/ScheduleItemPage.cpp
    screens/scheduledetail/ScheduleItemPages.cpp
)
list(APPEND APP_QML_FILES
    screens/scheduledetail/DescriptionFieldView.qml
    screens/scheduledetail/ScheduleDetailView.qml
)
