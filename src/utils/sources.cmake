list(APPEND APP_SOURCES
    utils/getSportLevelNameFromID.h utils/getSportLevelNameFromID.cpp
    utils/getSportNameFromID.h utils/getSportNameFromID.cpp
    utils/getValidSportLevel.h utils/getValidSportLevel.cpp
    utils/getRosterSelectedSportIndex.h utils/getRosterSelectedSportIndex.cpp
    utils/stripBreakTag.h utils/stripBreakTag.cpp
    utils/EmailableTraceTarget.h utils/EmailableTraceTarget.cpp
    utils/Shared_Object.h utils/Shared_Object.cpp
    utils/DiskWriter.h utils/DiskWriter.cpp
    utils/PathNames.h utils/PathNames.cpp
    utils/PrivateFiles.h utils/PrivateFiles.cpp
    utils/ContactLinks.h utils/ContactLinks.cpp
)

# Web-service client, response cache and request parameters.
list(APPEND APP_SOURCES
    utils/TextFileManager.h utils/TextFileManager.cpp
    utils/PullToRefreshExcludedList.h utils/PullToRefreshExcludedList.cpp
    utils/WebTransfer.h utils/WebTransfer.cpp
    utils/Webservice.h utils/Webservice.cpp
    utils/AwaitedAnswer.h utils/AwaitedAnswer.cpp
)


# Remote pictures, their caches and the photo download queue.
list(APPEND APP_SOURCES
    utils/LoaderCustom.h utils/LoaderCustom.cpp
    utils/PhotoDownloadQueue.h utils/PhotoDownloadQueue.cpp
    utils/ImageCacheFiles.h utils/ImageCacheFiles.cpp
    utils/WorkerResult.h
    utils/TextureCache.h utils/TextureCache.cpp
)
