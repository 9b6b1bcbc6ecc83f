#pragma once

#include "gadgets/BannerHeader.h"

class BannerAdsRotatorManager;

// Hands the headers their banners from the banner manager. It outlives the
// manager, which is made anew after every school change, and passes on the
// "adStateChanged" of whichever manager is current.
class BannerAdsSource : public BannerSource
{
    Q_OBJECT
public:
    static BannerAdsSource &instance();
    // Makes the banner manager the headers' source of banners.
    static void install();
    // Called for each new manager, so that its answers reach the headers.
    void attach(BannerAdsRotatorManager &manager);

    bool hasAds() const override;
    QQuickItem *getView() override;
    void showView() override;
    void setActiveScreen(const QString &screenName) override;
    void resume() override;

private:
    BannerAdsSource() = default;
};
