list(APPEND APP_SOURCES
    utils/Logger.h utils/Logger.cpp
    utils/EmailableTraceTarget.h utils/EmailableTraceTarget.cpp
    utils/Shared_Object.h utils/Shared_Object.cpp
)
