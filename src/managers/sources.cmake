list(APPEND APP_SOURCES
    managers/AssetManager.h managers/AssetManager.cpp
    managers/Fonts.h managers/Fonts.cpp
    managers/BannerAdsRotatorManager.h managers/BannerAdsRotatorManager.cpp
    managers/BannerAdsSource.h managers/BannerAdsSource.cpp
    managers/ScheduleDataProcessor.h managers/ScheduleDataProcessor.cpp
)

