list(APPEND APP_SOURCES
    constants/Constants.h constants/Constants.cpp
    constants/ConfigReader.h constants/ConfigReader.cpp
    constants/CustomEvents.h
    constants/NavigationNames.h
    constants/SportIds.h
    constants/FontNames.h
)
