#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/monetisation/ads/AdFormats.h"

namespace fairgrove {

/// The game's one ad service. Every call does nothing until its format is switched on and ready.
class AdConfiguration : public Component {
public:
    static inline Ref<AdConfiguration> instance;

    bool useBannerAd = false;
    std::string androidBannerAdUnitId;
    AdPosition bannerPosition = AdPosition::Bottom;
    bool useInterstitialAd = false;
    std::string androidInterstitialAdUnitId;
    bool useRewardedAd = false;
    std::string androidRewardedAdUnitId;
    bool useRewardedInterAd = false;
    std::string androidRewardedInterAdUnitId;
    bool useAppOpenAd = false;
    std::string androidAppOpenAdUnitId;
    bool showAppOpenAdOnSceneLoad = true;
    bool useNativeOverlayAd = false;
    std::string androidNativeOverlayAdUnitId;
    AdChoicesPlacement nativeOverlayAdChoicesPlacement = AdChoicesPlacement::TopRightCorner;
    MediaAspectRatio nativeOverlaymediaAspectRatio = MediaAspectRatio::Any;
    std::string nativeOverlayTemplateStyle = "medium";
    bool isTestMode = true;  ///< Uses the local sample unit ids.

    /// Shows a rewarded advert and, when it has been watched, calls `onReward` on the next frame. When none
    /// is ready, or it fails or is closed early, `onNoReward` is called on the next frame instead.
    /// Neither runs once `owner` is destroyed.
    void ShowRewarded(const Object* owner, Action onReward, Action onNoReward = {});
    bool GetRewardedAdStatus() const { return rewardedAdHandler && rewardedAdHandler->CanShow(); }

    void ShowBanner();
    void HideBanner();
    /// The commercial break's countdown opens once it has loaded.
    void LoadInterstitial();
    void ShowInterstitial();
    bool IsInterstitialReady() const { return interstitialAdHandler && interstitialAdHandler->CanShow(); }
    void ShowRewardedInterstitial(const Object* owner, Action onReward);
    void ShowNativeOverlay();
    void HideNativeOverlay();
    void ShowAppOpen();

private:
    void OnCreate() override;
    void OnStart() override { InitializeAdsSdk(); }
    void OnApplicationPause(bool paused) override;
    void InitializeAdsSdk();
    void initAds();

    std::optional<AppOpenAdHandler> appOpenAdHandler;
    std::optional<BannerAdHandler> bannerAdHandler;
    std::optional<InterstitialAdHandler> interstitialAdHandler;
    std::optional<RewardedAdHandler> rewardedAdHandler;
    std::optional<RewardedInterstitialAdHandler> rewardedInterAdHandler;
    std::optional<NativeOverlayAdsHandler> nativeOverlayAdHandler;
    std::optional<bool> _isInitialized;  ///< False while the start is under way.
};

}  // namespace fairgrove
