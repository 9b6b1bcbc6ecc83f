/*
 * Forwards each header request to the banner manager, fetched anew on every call, so no reference
 * to a replaced manager is kept here.
 */
#include "gadgets/BannerAdsSource.h"

#include "gadgets/BannerAdsRotatorManager.h"

BannerAdsSource &BannerAdsSource::instance()
{
    static BannerAdsSource *source = new BannerAdsSource;
    return *source;
}

void BannerAdsSource::install()
{
    BannerSource::setCurrent(&instance());
}

void BannerAdsSource::attach(BannerAdsRotatorManager &manager)
{
    // Relays signal to signal. Qt drops the link when the manager is destroyed, so a later manager
    // needs its own call.
    connect(&manager, &BannerAdsRotatorManager::adStateChanged, this, &BannerSource::adStateChanged);
}

bool BannerAdsSource::hasAds() const
{
    return BannerAdsRotatorManager::getInstance().hasAds();
}

QQuickItem *BannerAdsSource::getView()
{
    return BannerAdsRotatorManager::getInstance().getView();
}

void BannerAdsSource::showView()
{
    BannerAdsRotatorManager::getInstance().showView();
}

void BannerAdsSource::setActiveScreen(const QString &screenName)
{
    BannerAdsRotatorManager::getInstance().setActiveScreen(screenName);
}

void BannerAdsSource::resume()
{
    BannerAdsRotatorManager::getInstance().resume();
}
