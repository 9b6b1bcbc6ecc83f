list(APPEND APP_SOURCES
    gadgets/BannerHeader.h gadgets/BannerHeader.cpp
    gadgets/BroltBackground.h gadgets/BroltBackground.cpp
    gadgets/BroltExternalHeader.h gadgets/BroltExternalHeader.cpp
    gadgets/BroltInternalHeader.h gadgets/BroltInternalHeader.cpp
    gadgets/BroltListBgWithLineSupported.h gadgets/BroltListBgWithLineSupported.cpp
    gadgets/BroltTabBar.h gadgets/BroltTabBar.cpp
    gadgets/CustomToggleSwitch.h gadgets/CustomToggleSwitch.cpp
    gadgets/PullToRefreshLayout.h gadgets/PullToRefreshLayout.cpp
    gadgets/SportsLevelsGadget.h
    gadgets/TabBarControl.h gadgets/TabBarControl.cpp
    gadgets/TextGadget.h gadgets/TextGadget.cpp
)

# Banner rotation views.
list(APPEND APP_SOURCES
    gadgets/ViewsRotator.h gadgets/ViewsRotator.cpp
)
list(APPEND APP_QML_FILES
    gadgets/BroltBackgroundView.qml
    gadgets/BroltInternalHeaderView.qml
    gadgets/CustomToggleSwitchView.qml
    gadgets/PullToRefreshLayoutView.qml
)

# Banner views.
list(APPEND APP_SOURCES
    gadgets/BannerAd.h gadgets/BannerAd.cpp
    gadgets/BannerAdsRotatorManager.h gadgets/BannerAdsRotatorManager.cpp
    gadgets/BannerAdsSource.h gadgets/BannerAdsSource.cpp
)

