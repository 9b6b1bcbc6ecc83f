# The sport section: its frame (header, inner navigator, footer tabs), its
# command router and route application.
list(APPEND APP_SOURCES
    views/sport/AppEntryInternal.h views/sport/AppEntryInternal.cpp views/sport/AppEntryInternalRouter.cpp
)
list(APPEND APP_QML_FILES
    views/sport/AppEntryInternalView.qml
)
