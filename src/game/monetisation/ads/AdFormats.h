#pragma once

#include <optional>

#include "game/monetisation/ads/AdHandler.h"

namespace fairgrove {

// What each format adds to AdHandler.

/// Shown after its first load and at every return to the foreground.
class AppOpenAdHandler : public AdHandler {
public:
    static constexpr double TIMEOUT = 4 * 3600;

    AppOpenAdHandler(std::string unitId, bool showOnStart);
    void ShowAd();
    void OnAppStateChanged(bool inForeground);

private:
    void Reload();
    void OnLoaded() override;
    void OnClosed() override { Reload(); }

    double _expireTime = 0;
    bool showOnStart;
};

class BannerAdHandler : public AdHandler {
public:
    BannerAdHandler(std::string unitId, AdPosition position);
    void ShowAd();
    void HideAd();

private:
    void OnLoaded() override;
    void OnPaid(const AdValue& value) override;

    bool isWanted = true;  ///< A banner that loads after it was hidden stays hidden.
};

/// Serves the commercial break, and only loads when that asks.
class InterstitialAdHandler : public AdHandler {
public:
    explicit InterstitialAdHandler(std::string unitId);
    void ShowAd();

private:
    void OnLoaded() override;
    void OnPaid(const AdValue& value) override;
    void OnClosed() override;
};

class RewardedAdHandler : public AdHandler {
public:
    explicit RewardedAdHandler(std::string unitId);
    /// Exactly one of the two runs, on a later frame.
    void ShowAd(const Object* owner, Action onReward, Action onNoReward);

private:
    struct Request {
        Ref<const Object> owner;
        Action onReward, onNoReward;
    };

    void Settle(bool earned);
    void OnPaid(const AdValue& value) override;
    void OnClosed() override;
    void OnFailedToOpen() override { Settle(false); }

    std::optional<Request> open;
};

class RewardedInterstitialAdHandler : public AdHandler {
public:
    explicit RewardedInterstitialAdHandler(std::string unitId);
};

class NativeOverlayAdsHandler : public AdHandler {
public:
    NativeOverlayAdsHandler(AdRequest request, std::string style);
    void RenderAd();

private:
    std::string Style;
};

}  // namespace fairgrove
