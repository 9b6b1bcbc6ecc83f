list(APPEND APP_SOURCES
    utils/Json.h utils/Json.cpp
    utils/Logger.h utils/Logger.cpp
    utils/EmailableTraceTarget.h utils/EmailableTraceTarget.cpp
    utils/Shared_Object.h utils/Shared_Object.cpp
    utils/PathNames.h utils/PathNames.cpp
    utils/LoaderCustom.h utils/LoaderCustom.cpp
    utils/PhotoDownloadQueue.h utils/PhotoDownloadQueue.cpp
    utils/ImageCacheFiles.h utils/ImageCacheFiles.cpp
    utils/CacheableTexture.h utils/CacheableTexture.cpp
)
