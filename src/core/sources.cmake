list(APPEND APP_SOURCES
    core/LaunchOptions.h core/LaunchOptions.cpp
)
