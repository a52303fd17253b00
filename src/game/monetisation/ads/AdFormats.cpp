/*
 * Gives each advert format its own rules on top of the shared AdHandler. Most formats start
 * loading in their constructor; the interstitial waits to be asked. OnLoaded, OnPaid and OnClosed
 * carry the steps that follow: showing a wanted advert, reporting revenue, restarting the break
 * timer or loading the next one. The rewarded handler also keeps the one open request, so that its
 * caller hears either of a reward or of none.
 */
#include "game/monetisation/ads/AdFormats.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/TaskRunner.h"
#include "game/foundation/windows/UIManager.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "game/monetisation/ads/CommercialBreakWindow.h"
#include "game/monetisation/reporting/AttributionManager.h"
#include "services/Analytics.h"

namespace fairgrove {
namespace {

// Runs when an interstitial closes and when a reward is earned; closing a rewarded advert early
// does not come through here.
void RestartBreakTimer() {
    if (CommercialAd* timer = Installer().commercialAd) {
        timer->pauseStopWatch();
        timer->Init(false);
    }
}

}  // namespace

AppOpenAdHandler::AppOpenAdHandler(std::string unitId, bool showOnStart)
    : AdHandler({AdFormat::AppOpen, std::move(unitId)}, "App open ad",
                "Unexpected error: App open ad load event fired with  null ad and null error."),
      showOnStart(showOnStart) {
    Reload();
}

void AppOpenAdHandler::Reload() {
    if (ad) Log::Info("Destroying app open ad.");
    Log::Info("Loading app open ad.");
    LoadAd();
}

void AppOpenAdHandler::OnLoaded() {
    Log::Info("App open ad loaded with response : {}", ad->response.text);
    // The lifetime counts from loading, not from the request, and ShowAd compares against it.
    _expireTime = WallClock::Now() + TIMEOUT;
    // The flag is cleared before showing, so only the first advert to load can show itself; those
    // from later reloads wait for a call to ShowAd.
    if (std::exchange(showOnStart, false)) ShowAd();
}

void AppOpenAdHandler::ShowAd() {
    // A missing or expired advert is replaced instead of shown. Once the first load has cleared
    // showOnStart, the replacement appears only at a later call, such as the next return to the
    // foreground.
    if (!CanShow() || WallClock::Now() >= _expireTime) return Reload();
    Log::Info("Showing app open ad.");
    ad->Show({});
}

void AppOpenAdHandler::OnAppStateChanged(bool inForeground) {
    Log::Info("App State changed to : {}", inForeground ? "Foreground" : "Background");
    if (inForeground) ShowAd();
}

BannerAdHandler::BannerAdHandler(std::string unitId, AdPosition position)
    : AdHandler({AdFormat::Banner, std::move(unitId), position}, "Banner view") {
    Log::Info("Banner view created.");
    LoadAd();
}

void BannerAdHandler::ShowAd() {
    // The wish is kept even when nothing has loaded yet: OnLoaded then shows the banner, unless
    // HideAd has withdrawn the wish in the meantime.
    isWanted = true;
    if (ad) ad->Show({});
}

void BannerAdHandler::HideAd() {
    isWanted = false;
    AdHandler::HideAd();
}

void BannerAdHandler::OnLoaded() {
    Log::Info("Banner view loaded an ad with response : {}", ad->response.text);
    if (isWanted) ShowAd();
}

void BannerAdHandler::OnPaid(const AdValue& value) {
    // Revenue is reported under the unit id that was requested, and goes unreported when there is
    // no AttributionManager.
    if (AttributionManager::instance)
        AttributionManager::instance->SendCustomPaidEventForBanner(*ad, request.unitId, value);
}

// Does not load here, because a finished load opens the commercial break window, which would then
// appear soon after the SDK starts.
InterstitialAdHandler::InterstitialAdHandler(std::string unitId)
    : AdHandler({AdFormat::Interstitial, std::move(unitId)}, "Interstitial ad") {}

void InterstitialAdHandler::ShowAd() {
    if (CanShow()) ad->Show({});
}

// Loading only opens the window; the advert itself waits for ShowAd.
void InterstitialAdHandler::OnLoaded() { UIManager::Instance->commercialBreakWindow->Show(); }

void InterstitialAdHandler::OnPaid(const AdValue& value) {
    if (AttributionManager::instance)
        AttributionManager::instance->SendCustomPaidEventForInterstitial(*ad, request.unitId, value);
}

void InterstitialAdHandler::OnClosed() { RestartBreakTimer(); }

RewardedAdHandler::RewardedAdHandler(std::string unitId)
    : AdHandler({AdFormat::Rewarded, std::move(unitId)}, "Rewarded ad",
                "Unexpected error: Rewarded load event fired with null ad and null error.") {
    LoadAd();
}

void RewardedAdHandler::ShowAd(const Object* owner, Action onReward, Action onNoReward) {
    // A request made while an advert is on screen must not take the place of that advert's own.
    if (open) return TaskRunner::Instance().RunAfterNull(0, owner, std::move(onNoReward));
    // Stored before anything is shown, since both the reward and the closing look for the request
    // here.
    open = Request{owner, std::move(onReward), std::move(onNoReward)};
    // A request that cannot be met is answered at once. Left open, it would turn away every later
    // request.
    if (!CanShow()) Settle(false);
    ShowOrLoad([this] {
        Settle(true);
        RestartBreakTimer();
        SendDesignEvent("Rewarded Ad");
    });
}

void RewardedAdHandler::Settle(bool earned) {
    // Taking the request out first means that it is answered once. After a reward, the
    // Settle(false) in OnClosed finds nothing; after an early close it finds the request and calls
    // onNoReward.
    if (const auto request = std::exchange(open, std::nullopt)) {
        TaskRunner::Instance().RunAfterNull(0.1f, request->owner,
                                            earned ? request->onReward : request->onNoReward);
    }
}

void RewardedAdHandler::OnPaid(const AdValue& value) {
    if (AttributionManager::instance)
        AttributionManager::instance->SendCustomPaidEventForRewarded(*ad, request.unitId, value);
}

void RewardedAdHandler::OnClosed() {
    Settle(false);
    // An advert has been used up by now, so the next one is fetched ahead of the next request.
    LoadAd();
    Installer().OnAdClosed();
}

RewardedInterstitialAdHandler::RewardedInterstitialAdHandler(std::string unitId)
    : AdHandler({AdFormat::RewardedInterstitial, std::move(unitId)}, "Rewarded interstitial ad",
                "Unexpected error: Rewarded interstitial load event fired with null ad and null error.") {
    LoadAd();
}

NativeOverlayAdsHandler::NativeOverlayAdsHandler(AdRequest request, std::string style)
    : AdHandler(std::move(request), "Native Overlay ad",
                "Unexpected error: Native Overlay ad load event fired with  null ad and null error."),
      Style(std::move(style)) {
    LoadAd();
}

void NativeOverlayAdsHandler::RenderAd() {
    // Nothing is drawn before the advert has loaded. The style comes from the configuration, while
    // the position is fixed here.
    if (ad) ad->Render(Style, AdPosition::Bottom);
}

}  // namespace fairgrove
