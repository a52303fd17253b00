#pragma once

#include "services/Ads.h"

namespace fairgrove {

/// House adverts that never leave the machine. A full-screen one pauses play and counts down; HouseAdView
/// shows it, and the banner.
class LocalAds : public Object, public IAds {
public:
    static constexpr float kSecondsToWatch = 5;

    // For tests.
    float latency = 0;  ///< Seconds that starting and loading take.
    bool starts = true;
    bool fills = true;
    bool opens = true;

    void Initialize(const Object* owner, std::function<void(const Status&)> onDone) override;
    void Load(const AdRequest& request, const Object* owner, Loaded onLoaded) override;

    bool IsFullScreenShowing() const { return showing != nullptr; }
    bool OffersReward() const { return static_cast<bool>(reward); }
    float SecondsLeft() const;
    bool IsBannerShowing() const { return !banner.expired(); }
    /// Ends the full-screen advert, with its reward only if it was watched to the end.
    void Close();

private:
    class HouseAd;

    void Open(std::shared_ptr<Ad> ad, Action onReward);

    std::shared_ptr<Ad> showing;
    std::weak_ptr<Ad> banner;
    Action reward;
    double openedAt = 0;
    int served = 0;
};

}  // namespace fairgrove
