list(APPEND APP_SOURCES
    utils/Json.h utils/Json.cpp
)
