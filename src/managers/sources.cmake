list(APPEND APP_SOURCES
    managers/BannerAdsRotatorManager.h managers/BannerAdsRotatorManager.cpp
)
