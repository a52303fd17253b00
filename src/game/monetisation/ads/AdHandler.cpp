/*
 * Requests an advert, ties its events to the virtual callbacks and shows it. A load that succeeds
 * ends in OnLoaded, and closing the advert calls OnClosed, which by default goes back to LoadAd
 * for the next one.
 */
#include "game/monetisation/ads/AdHandler.h"

#include "engine/core/Log.h"
#include "services/Services.h"

namespace fairgrove {

void AdHandler::LoadAd() {
    DestroyAd();
    // Each load takes the next number, so that the answer to an older one is dropped: with load 1
    // pending when load 2 is asked for, `loads` is 2 and the first answer returns at the check.
    Services::Get().ads->Load(
        request, this, [this, load = ++loads](std::shared_ptr<Ad> loaded, const std::string& error) {
            if (load != loads) return;
            if (!error.empty()) return Log::Error("{} failed to load an ad with error : {}", label, error);
            if (!loaded) return unexpected.empty() ? void() : Log::Error("{}", unexpected);
            ad = std::move(loaded);
            // Attached before OnLoaded, so that a format that shows the advert from there misses
            // none of its events.
            RegisterEventHandlers();
            OnLoaded();
        });
}

void AdHandler::RegisterEventHandlers() {
    ad->onPaid.Add(this, [this](const AdValue& value) {
        OnPaid(value);
        if (request.format != AdFormat::NativeOverlay)
            Log::Info("{} paid {} {}.", label, value.micros, value.currencyCode);
    });
    ad->onImpression.Add(this, [this] { Log::Info("{} recorded an impression.", label); });
    ad->onClicked.Add(this, [this] { Log::Info("{} was clicked.", label); });
    ad->onOpened.Add(this, [this] { Log::Info("{} full screen content opened.", label); });
    ad->onClosed.Add(this, [this] { OnClosed(); });
    ad->onFailedToOpen.Add(this, [this](const std::string& error) {
        Log::Error("{} failed to open full screen content with error : {}", label, error);
        OnFailedToOpen();
    });
}

void AdHandler::ShowOrLoad(Action onReward) { CanShow() ? ad->Show(std::move(onReward)) : LoadAd(); }

void AdHandler::HideAd() {
    if (ad) ad->Hide();
}

}  // namespace fairgrove
