list(APPEND APP_SOURCES
    utils/PathNames.h utils/PathNames.cpp
)
