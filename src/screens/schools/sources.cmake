# The two school pickers: before the frame, and the outer screen "schoolsList".
list(APPEND APP_SOURCES
    screens/schools/SchoolListItemRenderer.h screens/schools/SchoolListItemRenderer.cpp
    screens/schools/SchoolListHead.h screens/schools/SchoolListHead.cpp
    screens/schools/SchoolListView.h screens/schools/SchoolListView.cpp
    screens/schools/SchoolListContentView.h screens/schools/SchoolListContentView.cpp
)
list(APPEND APP_QML_FILES
    screens/schools/SchoolListItemRendererView.qml
    screens/schools/SchoolList.qml
    screens/schools/SchoolListViewView.qml
    screens/schools/SchoolListContentViewView.qml
)
