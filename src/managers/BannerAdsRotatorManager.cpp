/*
 * Keeps one shared instance, built on first use, whose setters return the object so that calls can
 * be chained. Only the active screen name is stored; showing, hiding, pausing and resuming change
 * nothing, no ads are reported, and both view getters return null, which callers have to handle.
 */
#include "managers/BannerAdsRotatorManager.h"

// Interface first; the rotation follows.

namespace {
BannerAdsRotatorManager *s_instance = nullptr;
}

BannerAdsRotatorManager &BannerAdsRotatorManager::getInstance()
{
    if (!s_instance)
        s_instance = new BannerAdsRotatorManager;
    return *s_instance;
}

void BannerAdsRotatorManager::dispose()
{
    // Resetting the pointer lets the next getInstance() build a new object; references handed out
    // earlier must not be used after this.
    delete s_instance;
    s_instance = nullptr;
}

BannerAdsRotatorManager::BannerAdsRotatorManager() = default;
BannerAdsRotatorManager::~BannerAdsRotatorManager() = default;

BannerAdsRotatorManager &BannerAdsRotatorManager::init() { return *this; }
bool BannerAdsRotatorManager::hasAds() const { return false; }
QQuickItem *BannerAdsRotatorManager::getView() { return nullptr; }
QQuickItem *BannerAdsRotatorManager::getViewInstance() const { return nullptr; }
BannerAdsRotatorManager &BannerAdsRotatorManager::showView() { return *this; }
BannerAdsRotatorManager &BannerAdsRotatorManager::hideView() { return *this; }
BannerAdsRotatorManager &BannerAdsRotatorManager::setActiveScreen(const QString &screenName)
{
    m_currentScreen = screenName;
    return *this;
}
BannerAdsRotatorManager &BannerAdsRotatorManager::clearActiveScreen() { return setActiveScreen(BANNER_CURRENT_SCREEN_DEFAULT); }
BannerAdsRotatorManager &BannerAdsRotatorManager::resume() { return *this; }
BannerAdsRotatorManager &BannerAdsRotatorManager::pause() { return *this; }
