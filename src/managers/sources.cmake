list(APPEND APP_SOURCES
    managers/AssetManager.h managers/AssetManager.cpp
    managers/Fonts.h managers/Fonts.cpp
)

list(APPEND APP_SOURCES
    managers/BannerAdsRotatorManager.h managers/BannerAdsRotatorManager.cpp
)
