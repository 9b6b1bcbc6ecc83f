list(APPEND APP_SOURCES
    models/SportsLevelsModel.h models/SportsLevelsModel.cpp
    models/NotificationsModel.h models/NotificationsModel.cpp
)
