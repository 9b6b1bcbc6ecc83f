list(APPEND APP_SOURCES
    platform/PlatformInfo.h platform/PlatformInfo.cpp
)
list(APPEND APP_SOURCES
    platform/PushNotificationPlugin.h
    platform/AnalyticsPlugins.h platform/AnalyticsPlugins.cpp
    platform/SharePlugin.h
    platform/DeviceUtilsPlugin.h platform/DeviceUtilsPlugin.cpp
)
# The services over these plug-ins live in services/.
list(APPEND APP_SOURCES
    services/PushNotificationService.h services/PushNotificationService.cpp
    services/GoogleAnalyticsService.h services/GoogleAnalyticsService.cpp
    services/AmplitudeAnalyticsService.h services/AmplitudeAnalyticsService.cpp
    services/ShareService.h services/ShareService.cpp
)
list(APPEND APP_SOURCES
    services/AdAPIService.h services/AdAPIService.cpp
)
