list(APPEND APP_SOURCES
    platform/PlatformInfo.h platform/PlatformInfo.cpp
)
list(APPEND APP_SOURCES
    platform/PushNotificationPlugin.h
    platform/AnalyticsPlugins.h platform/AnalyticsPlugins.cpp
    platform/SharePlugin.h
    platform/DeviceUtilsPlugin.h platform/DeviceUtilsPlugin.cpp
)
