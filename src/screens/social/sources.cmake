# The sport section's Social tab.
list(APPEND APP_SOURCES
    screens/social/SocialHome.h screens/social/SocialHome.cpp
)
list(APPEND APP_QML_FILES
    screens/social/SocialHomeView.qml
)
