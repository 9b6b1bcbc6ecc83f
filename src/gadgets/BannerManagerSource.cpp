/*
 * Passes the headers' calls to the manager of the moment. They all go through manager(), which
 * also links that manager's adStateChanged to this source, so an instance is relayed only once a
 * call has reached it.
 */
#include "gadgets/BannerManagerSource.h"

#include "managers/BannerAdsRotatorManager.h"

BannerManagerSource &BannerManagerSource::instance()
{
    static BannerManagerSource source;
    return source;
}

BannerAdsRotatorManager &BannerManagerSource::manager() const
{
    BannerAdsRotatorManager &current = BannerAdsRotatorManager::getInstance();
    // A destroyed manager clears the pointer, so its successor is linked even at the same address,
    // while an unchanged one is not linked twice.
    if (m_followed != &current) {
        m_followed = &current;
        auto *self = const_cast<BannerManagerSource *>(this);
        connect(&current, &BannerAdsRotatorManager::adStateChanged, self, &BannerSource::adStateChanged);
    }
    return current;
}

bool BannerManagerSource::hasAds() const
{
    return manager().hasAds();
}

QQuickItem *BannerManagerSource::getView()
{
    return manager().getView();
}

void BannerManagerSource::showView()
{
    manager().showView();
}

void BannerManagerSource::setActiveScreen(const QString &screenName)
{
    manager().setActiveScreen(screenName);
}

void BannerManagerSource::resume()
{
    manager().resume();
}
