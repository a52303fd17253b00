/*
 * Starts the ads SDK once and, when that succeeds, builds a handler for each format that is
 * switched on. The public calls pass straight to these handlers. An empty handler means that the
 * format is off or the SDK has not started, and the call then does nothing, except that a rewarded
 * request is still answered with onNoReward.
 */
#include "game/monetisation/ads/AdConfiguration.h"

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "game/foundation/utilities/TaskRunner.h"
#include "services/Services.h"

namespace fairgrove {

void AdConfiguration::OnCreate() { BecomePersistentInstance(this, instance); }

void AdConfiguration::InitializeAdsSdk() {
    // Empty means not started or failed, false means under way and true means done. Testing for a
    // value therefore stops a second start during the first as well as after it, while a failure
    // empties the state and lets a later call try again.
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    Services::Get().ads->Initialize(this, [this](const IAds::Status& status) {
        _isInitialized = status ? std::optional(true) : std::nullopt;
        if (!status) return Log::Error("The ads SDK's initialisation failed.");
        for (const auto& [adapter, state] : *status) Log::Info("Adapter {} is {}", adapter, state);
        initAds();
    });
}

void AdConfiguration::initAds() {
    // The id is chosen while the handlers are being built, so changing isTestMode later does not
    // affect a handler that already exists.
    const auto unit = [this](const std::string& configured, const char* sample) {
        return isTestMode ? sample : configured;
    };
    if (useAppOpenAd)
        appOpenAdHandler.emplace(unit(androidAppOpenAdUnitId, "local-app-open"), showAppOpenAdOnSceneLoad);
    if (useBannerAd) bannerAdHandler.emplace(unit(androidBannerAdUnitId, "local-banner"), bannerPosition);
    if (useInterstitialAd)
        interstitialAdHandler.emplace(unit(androidInterstitialAdUnitId, "local-interstitial"));
    if (useRewardedAd) rewardedAdHandler.emplace(unit(androidRewardedAdUnitId, "local-rewarded"));
    if (useRewardedInterAd)
        rewardedInterAdHandler.emplace(unit(androidRewardedInterAdUnitId, "local-rewarded-interstitial"));
    if (useNativeOverlayAd) {
        nativeOverlayAdHandler.emplace(AdRequest{.format = AdFormat::NativeOverlay,
                                                 .unitId = androidNativeOverlayAdUnitId,
                                                 .adChoices = nativeOverlayAdChoicesPlacement,
                                                 .mediaAspectRatio = nativeOverlaymediaAspectRatio},
                                       nativeOverlayTemplateStyle);
    }
}

void AdConfiguration::OnApplicationPause(bool paused) {
    // The flag is inverted because the handler asks whether the game is in the foreground: paused
    // = false arrives there as true and asks for an advert.
    if (appOpenAdHandler) appOpenAdHandler->OnAppStateChanged(!paused);
}

void AdConfiguration::ShowRewarded(const Object* owner, Action onReward, Action onNoReward) {
    // A caller waiting for an answer gets one even without a handler, through the same runner that
    // the handler uses.
    if (!rewardedAdHandler) return TaskRunner::Instance().RunAfterNull(0, owner, std::move(onNoReward));
    rewardedAdHandler->ShowAd(owner, std::move(onReward), std::move(onNoReward));
}

void AdConfiguration::ShowRewardedInterstitial(const Object* owner, Action onReward) {
    if (!rewardedInterAdHandler) return;
    // The owner may be destroyed while the advert is loading or on screen, so it is held as a Ref
    // and tested only when the reward arrives. Unlike ShowRewarded, this call gives no word when
    // there is no reward.
    rewardedInterAdHandler->ShowOrLoad([owner = Ref(owner), onReward] {
        if (owner) onReward();
    });
}

void AdConfiguration::ShowBanner() {
    // The handler is what remembers that a banner is wanted. A call made before it exists is lost,
    // while one made during loading takes effect when the banner arrives.
    if (bannerAdHandler) bannerAdHandler->ShowAd();
}

void AdConfiguration::HideBanner() {
    if (bannerAdHandler) bannerAdHandler->HideAd();
}

void AdConfiguration::LoadInterstitial() {
    if (interstitialAdHandler) interstitialAdHandler->LoadAd();
}

void AdConfiguration::ShowInterstitial() {
    if (interstitialAdHandler) interstitialAdHandler->ShowAd();
}

void AdConfiguration::ShowNativeOverlay() {
    if (nativeOverlayAdHandler) nativeOverlayAdHandler->ShowOrLoad();
}

void AdConfiguration::HideNativeOverlay() {
    if (nativeOverlayAdHandler) nativeOverlayAdHandler->HideAd();
}

void AdConfiguration::ShowAppOpen() {
    if (appOpenAdHandler) appOpenAdHandler->ShowAd();
}

}  // namespace fairgrove
