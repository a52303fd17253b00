/*
 * Serves adverts from memory: Load makes a HouseAd after the latency, and showing it either
 * records it as the banner or opens it full-screen. An open advert stops scaled time until Close,
 * so its countdown runs on unscaled time.
 */
#include "services/local/LocalAds.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {

class LocalAds::HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(LocalAds& ads, AdFormat format) : ads(ads), format(format) {}

    bool CanShow() const override { return !IsFullScreen() || !shown; }

    void Show(Action onReward) override {
        const bool isFirstShowing = !std::exchange(shown, true);
        if (!IsFullScreen()) {
            // Held weakly, so the banner vanishes when its last owner drops it.
            ads.banner = weak_from_this();
        } else if (!ads.opens || ads.showing || !isFirstShowing) {
            return onFailedToOpen.Raise("The advert cannot be shown now.");
        } else {
            ads.Open(shared_from_this(), std::move(onReward));
        }
        // A banner shown again after Hide does not count as a second impression.
        if (!isFirstShowing) return;
        onImpression.Raise();
        onPaid.Raise({.micros = 0, .currencyCode = "USD", .precision = AdValue::Precision::Precise});
    }

    void Hide() override {
        // Hiding an older banner must not remove the one that replaced it.
        if (ads.banner.lock().get() == this) ads.banner.reset();
    }
    void Render(const std::string&, AdPosition) override { Show({}); }

private:
    bool IsFullScreen() const { return format != AdFormat::Banner && format != AdFormat::NativeOverlay; }

    LocalAds& ads;
    const AdFormat format;
    bool shown = false;
};

void LocalAds::Initialize(const Object* owner, std::function<void(const Status&)> onDone) {
    tween::DelayedCall(*owner, latency, [this, onDone] {
        const Status::value_type adapters{{"HouseAds", "Ready"}};
        onDone(starts ? Status(adapters) : std::nullopt);
    });
}

void LocalAds::Load(const AdRequest& request, const Object* owner, Loaded onLoaded) {
    tween::DelayedCall(*owner, latency, [this, format = request.format, onLoaded] {
        if (!fills) return onLoaded(nullptr, "No fill.");
        const auto ad = std::make_shared<HouseAd>(*this, format);
        ad->response = {"a house advert", "house-" + std::to_string(++served), "HouseAds"};
        onLoaded(ad, {});
    });
}

void LocalAds::Open(std::shared_ptr<Ad> ad, Action onReward) {
    showing = std::move(ad);
    reward = std::move(onReward);
    openedAt = Time::UnscaledNow();
    Time::SetScale(0);
    showing->onOpened.Raise();
}

float LocalAds::SecondsLeft() const {
    // Stops at exactly zero, which Close compares against.
    return std::max(0.0f, kSecondsToWatch - static_cast<float>(Time::UnscaledNow() - openedAt));
}

void LocalAds::Close() {
    // Emptied first, so a second Close does nothing, while the local pointer keeps the advert
    // alive until onClosed has been raised.
    const auto ad = std::exchange(showing, nullptr);
    if (!ad) return;
    Time::SetScale(1);
    // The reward is cleared even when unearned: closing 3 seconds in leaves 2, so nothing is
    // called. It comes before onClosed, as Ad promises.
    if (const Action earned = std::exchange(reward, {}); earned && SecondsLeft() == 0) earned();
    ad->onClosed.Raise();
}

}  // namespace fairgrove
