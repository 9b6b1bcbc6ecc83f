list(APPEND APP_SOURCES
    platform/PlatformInfo.h platform/PlatformInfo.cpp
)
