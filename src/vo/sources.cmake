list(APPEND APP_SOURCES
    vo/SportLevelVO.h vo/SportLevelVO.cpp
    vo/NotificationOptionVO.h
    vo/NotificationSportSettingsVO.h
    vo/NotificationCenterItemVO.h
    vo/NotificationDateGroupVO.h
    vo/RouteVO.h
    vo/SchoolVO.h
    vo/StateVO.h
    vo/ScheduleFilterVO.h
    vo/ScheduleFiltersVO.h
    vo/BannerAdVO.h
)
