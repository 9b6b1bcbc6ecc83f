#pragma once

#include "gadgets/BannerHeader.h"

class BannerAdsRotatorManager;

// The app's banner manager as the headers' banner source. The manager is
// replaced on a school change, so each use goes to the instance of the moment.
class BannerManagerSource : public BannerSource
{
    Q_OBJECT
public:
    static BannerManagerSource &instance();

    bool hasAds() const override;
    QQuickItem *getView() override;
    void showView() override;
    void setActiveScreen(const QString &screenName) override;
    void resume() override;

    // Follows "adStateChanged" of the manager instance of the moment.
    BannerAdsRotatorManager &manager() const;

private:
    mutable QPointer<BannerAdsRotatorManager> m_followed;
};
