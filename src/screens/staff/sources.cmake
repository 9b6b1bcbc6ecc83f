# The staff directory: its frame, the list and the profile pager.
list(APPEND APP_SOURCES
    screens/staff/StaffHome.h screens/staff/StaffHome.cpp
    screens/staff/StaffList.h screens/staff/StaffList.cpp
    screens/staff/StaffDetails.h screens/staff/StaffDetails.cpp
    screens/staff/StaffPagesModel.h screens/staff/StaffPagesModel.cpp
    screens/staff/ExtendedStaffDetailRenderer.h screens/staff/ExtendedStaffDetailRenderer.cpp
)
list(APPEND APP_QML_FILES
    screens/staff/StaffHomeView.qml
    screens/staff/StaffListView.qml
    screens/staff/StaffDetailsView.qml
    screens/staff/ExtendedStaffDetailRendererView.qml
)
