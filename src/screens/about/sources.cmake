# The about-school and about-the-maker pages.
list(APPEND APP_SOURCES
    screens/about/AboutCompanyScreen.h screens/about/AboutCompanyScreen.cpp
    screens/about/AboutSchoolHomeContentView.h screens/about/AboutSchoolHomeContentView.cpp
)
list(APPEND APP_QML_FILES
    screens/about/AboutCompanyScreenView.qml
    screens/about/AboutSchoolHomeContentViewView.qml
)
