# The packaged assets (textures and fonts), the texture cache front and the
# loaders of local and remote pictures.
list(APPEND APP_SOURCES
    images/AssetManager.h images/AssetManager.cpp
    images/Fonts.h images/Fonts.cpp
    images/CacheableTexture.h images/CacheableTexture.cpp
    images/ImageLoader.h images/ImageLoader.cpp
    images/CacheableImageLoader.h images/CacheableImageLoader.cpp
)
