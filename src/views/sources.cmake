list(APPEND APP_SOURCES
    views/AppEntry.h views/AppEntry.cpp
)
