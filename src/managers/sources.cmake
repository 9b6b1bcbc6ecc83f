list(APPEND APP_SOURCES
    managers/AssetManager.h managers/AssetManager.cpp
    managers/Fonts.h managers/Fonts.cpp
    managers/BannerAdsRotatorManager.h managers/BannerAdsRotatorManager.cpp
    managers/BannerAdsSource.h managers/BannerAdsSource.cpp
    managers/DeepLinkServer.h managers/DeepLinkServer.cpp
    managers/RouteManager.h managers/RouteManager.cpp
    managers/ScheduleDataProcessor.h managers/ScheduleDataProcessor.cpp
    managers/TransportNotices.h managers/TransportNotices.cpp
)

