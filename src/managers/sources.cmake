list(APPEND APP_SOURCES
    managers/DeepLinkServer.h managers/DeepLinkServer.cpp
    managers/RouteManager.h managers/RouteManager.cpp
    managers/ScheduleDataProcessor.h managers/ScheduleDataProcessor.cpp
    managers/TransportNotices.h managers/TransportNotices.cpp
)

