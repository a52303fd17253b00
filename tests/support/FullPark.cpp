/*
 * Builds a finished park by editing the stores before TestPark saves them and boots from that
 * save, so the game loads its state as it would a player's.
 */
#include "support/FullPark.h"

#include "game/gathering/helpers/ResourceHelperHanlder.h"
#include "game/monetisation/ads/CommercialAd.h"

namespace fairgrove {
namespace {

constexpr int kPlenty = 5000;

void Finish(auto& attractions) {
    for (auto& attraction : attractions) {
        // Levels are counted from 0, so the last is one less than their number.
        attraction.LevelIndex() = attraction.MaxLevel() - 1;
        attraction.isAutomated = true;
    }
}

void Finish(ScriptableManager& stores) {
    Finish(stores.RidesDataSO->RideData);
    Finish(stores.stallsDataSO->stallData);
    for (RideData& ride : stores.RidesDataSO->RideData) ride.isUnlocked = true;
    stores.ticketCounterSO->ticketCounterData.Gate(1)->isActive = true;
    for (auto& machine : stores.resourceItemSO->playerResources.converters) machine.isUnlocked = true;
    PlayerData& player = stores.playerData->PlayerData;
    player.xpLevel = 11;
    player.coins = player.woods = player.metals = player.gems = player.tokens = player.tickets = kPlenty;
}

}  // namespace

// TestPark calls this edit after applying the rest of the setup, so Finish overrides the setup's
// level and wallet, and the caller's `edit` has the last word.
FullPark::FullPark(const std::function<void(ScriptableManager&)>& edit)
    : TestPark({.allBuilt = true, .counter = true, .task = "none", .edit = [&](ScriptableManager& stores) {
                    Finish(stores);
                    if (edit) edit(stores);
                }}) {
    // A break would pause the game until somebody closed it.
    Installer().commercialAd->SetEnabled(false);
}

void FullPark::HireGatherers() {
    auto& station = *FindFirst<ResourceHelperHanlder>();
    if (!station.IsWorking()) station.StartHelper();
}

}  // namespace fairgrove
