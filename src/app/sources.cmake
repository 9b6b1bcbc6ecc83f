# The start-up object and the wiring of the app-wide services.
list(APPEND APP_SOURCES
    app/Main.h app/Main.cpp
    app/AppServices.h app/AppServices.cpp
)
