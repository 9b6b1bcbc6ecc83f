# The menu drawer: its rows, the school panel at its top.
list(APPEND APP_SOURCES
    screens/drawer/MenuDrawerRows.h screens/drawer/MenuDrawerRows.cpp
    screens/drawer/MenuDrawerView.h screens/drawer/MenuDrawerView.cpp
    screens/drawer/SchoolLogoSignInPanel.h screens/drawer/SchoolLogoSignInPanel.cpp
)
list(APPEND APP_QML_FILES
    screens/drawer/MenuDrawerViewView.qml
    screens/drawer/MenuDrawerRowColumn.qml
)
