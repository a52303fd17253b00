/*
 * Trades a price or a watched advert for the reward. When Spend fails, nothing is added, the
 * pop-up is not hidden, and the shop opens at the section for the currency that was asked.
 */
#include "game/monetisation/offers/WorldSpacePopUpAnimation.h"

#include "game/foundation/boot/GameInstaller.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"

namespace fairgrove {

void WorldSpacePopUpAnimation::Buy(const CostList& price, ShopPanelUI::Section whenShort) {
    if (!Wallet().Spend(price)) return ShopPanelUI::Open(whenShort);
    Wallet().Add(reward);
    Hide();
}

void WorldSpacePopUpAnimation::OnAdButtonPressed() {
    AdConfiguration::instance->ShowRewarded(this, [this] {
        Wallet().Add(reward);
        ReportAdWatched();
        Hide();
    });
}

}  // namespace fairgrove
