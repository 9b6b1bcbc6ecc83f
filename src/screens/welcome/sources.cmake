# The welcome screen of a first run.
list(APPEND APP_SOURCES
    screens/welcome/WelcomeMain.h screens/welcome/WelcomeMain.cpp
)
list(APPEND APP_QML_FILES
    screens/welcome/WelcomeMainView.qml
)
