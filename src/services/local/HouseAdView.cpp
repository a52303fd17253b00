/*
 * Polls LocalAds in each late update to show or hide the card and the banner, while both buttons
 * lead to LocalAds::Close, which decides about the reward.
 */
#include "services/local/HouseAdView.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Services.h"
#include "services/local/LocalAds.h"

namespace fairgrove {

void HouseAdView::OnCreate() {
    // Null when a host has put in adverts of another kind; card and banner then stay hidden.
    ads = dynamic_cast<LocalAds*>(Services::Get().ads.get());
    for (Button* button : {closeButton, doneButton}) button->onClick.Add(this, [this] { ads->Close(); });
}

void HouseAdView::OnLateUpdate() {
    constexpr double kSecondsPerTip = 14;
    card->SetActive(ads && ads->IsFullScreenShowing());
    banner->SetActive(ads && ads->IsBannerShowing());
    bannerTip->text = tips[FloorToInt(Time::Now() / kSecondsPerTip) % tips.size()];
    if (!card->IsActive()) return;

    // Rounded up, so 0.2 seconds left still reads 1, and 0 appears only once the time is up.
    const int seconds = CeilToInt(ads->SecondsLeft());
    cardTip->text = bannerTip->text;
    progress->fillAmount = 1 - ads->SecondsLeft() / LocalAds::kSecondsToWatch;
    countdown->text =
        seconds == 0 ? "Thanks for watching!"
                     : fmt::format("{} in {}", ads->OffersReward() ? "Reward" : "Back to the park", seconds);
    doneButton->GetNode().SetActive(seconds == 0);
}

}  // namespace fairgrove
