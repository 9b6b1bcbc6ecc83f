# The sport section: its frame (header, inner navigator, footer tabs), its
# command router and route application.
list(APPEND APP_SOURCES
    screens/sport/AppEntryInternal.h screens/sport/AppEntryInternal.cpp screens/sport/AppEntryInternalRouter.cpp
)
list(APPEND APP_QML_FILES
    screens/sport/AppEntryInternalView.qml
)
