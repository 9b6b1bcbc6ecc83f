list(APPEND APP_SOURCES
    services/APIService.h services/APIService.cpp
)
