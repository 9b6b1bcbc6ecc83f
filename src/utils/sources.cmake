list(APPEND APP_SOURCES
    utils/Json.h utils/Json.cpp
    utils/Logger.h utils/Logger.cpp
    utils/EmailableTraceTarget.h utils/EmailableTraceTarget.cpp
    utils/Shared_Object.h utils/Shared_Object.cpp
)
