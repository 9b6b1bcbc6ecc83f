list(APPEND APP_SOURCES
    core/LaunchOptions.h core/LaunchOptions.cpp
    core/Stage.h core/Stage.cpp
    core/FrameClock.h core/FrameClock.cpp
    core/UncaughtErrors.h core/UncaughtErrors.cpp
    core/Application.h core/Application.cpp
    core/PopUpManager.h core/PopUpManager.cpp
    core/Logger.h core/Logger.cpp
    core/Json.h core/Json.cpp
    core/QueryBuilder.h core/QueryBuilder.cpp
)
