# The logo panels: the welcome screen's name and logo, the "Powered by" strip,
# the school logo and name of the tall headers, and the live-stream play panel.
list(APPEND APP_SOURCES
    gadgets/logos/LogoStack.h gadgets/logos/LogoStack.cpp
    gadgets/logos/TouchBeginArea.h gadgets/logos/TouchBeginArea.cpp
    gadgets/logos/SchoolLogo_WelcomeScreen.h gadgets/logos/SchoolLogo_WelcomeScreen.cpp
    gadgets/logos/PoweredByCompanyLogo.h gadgets/logos/PoweredByCompanyLogo.cpp
    gadgets/logos/SchoolLogo_AboutSchoolAndLiveStream.h gadgets/logos/SchoolLogo_AboutSchoolAndLiveStream.cpp
    gadgets/logos/LiveStreamCenterPanel.h gadgets/logos/LiveStreamCenterPanel.cpp
)
