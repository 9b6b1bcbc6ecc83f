list(APPEND APP_SOURCES
    constants/Constants.h constants/Constants.cpp
)
