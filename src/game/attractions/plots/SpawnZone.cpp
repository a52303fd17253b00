/*
 * Runs the purchase of a plot, from payment to the finished build. A plot is paid for either by
 * filling the zone, which leads to OnFunded and the style window, or straight from the wallet when
 * a style is picked. Both ways, and the rewarded ad, end in TrySpawn. _fundedViaDrain carries the
 * fact of payment from OnFunded to OnOptionSelected, so the cost is not taken twice. Init must run
 * first, because the other methods read context.
 */
#include "game/attractions/plots/SpawnZone.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/plots/Plot.h"
#include "game/attractions/upgrades/ItemPopupUI.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"
#include "game/progression/tasks/TaskManager.h"
#include "services/Analytics.h"

namespace fairgrove {

void SpawnZone::Init(Plot& plot) {
    context = &plot;
    _fundedViaDrain = false;
    const AttractionRecord& record = plot.RawData();
    if (!funding) return Log::Error("[StallSpawnZone] Missing FundingFillZone on {}.", GetNode().name);
    if (record.ride) {
        Log::Info("GameInstaller Isntance {}", Installer().GetNode().name);
        Log::Info("EnsurePaidFields Done");
        Log::Info("rideData {}", record.name);
        Log::Info("OnSpawnFundingComplete");
    }
    // Given the record's spawnPaid next to its buildCost, with a callback that saves the record.
    Bind(record.buildCost, record.spawnPaid, [&record] { record.Save(); });
}

bool SpawnZone::HasEnoughResources() const { return Wallet().HasEnough(context->RawData().buildCost); }

// The flag is set before the window opens, so a choice made there reaches TrySpawn as already
// paid.
void SpawnZone::OnFunded() {
    _fundedViaDrain = true;
    UIManager::Instance->itemSelectionUI->Show(*context, this,
                                               [this](const auto& choice) { OnOptionSelected(choice); });
}

void SpawnZone::OnTriggerExit(Collider& other) {
    PayingZone::OnTriggerExit(other);
    if (other.HasTag(tags::player) && IsStall(context->objName))
        WindowsManager::Get->HideWindow<ItemPopupUI>();
}

// An ordinary choice spends from the wallet unless the zone was filled. The first ad choice on a
// plot that is no stall builds at once without showing an ad.
void SpawnZone::OnOptionSelected(const ItemSelectionUI::Choice& choice) {
    if (!choice.isRV) {
        TrySpawn(choice.index, _fundedViaDrain);
    } else if (choice.isFirstEver && !IsStall(context->objName)) {
        BuildByAd(choice.index);
    } else {
        // The window comes straight back, and the card would seem to be broken.
        if (!AdConfiguration::instance->GetRewardedAdStatus()) UIManager::Instance->ShowNoAd();
        // The index is copied into the callback, since the reward can arrive after `choice` has
        // gone.
        AdConfiguration::instance->ShowRewarded(this, [this, index = choice.index] { BuildByAd(index); });
    }
}

void SpawnZone::BuildByAd(int index) {
    // A card tapped while the reward was on its way has built already.
    if (!context->IsIn(AreaStateType::Unlocked)) return;
    if (const auto level = context->RawData().CurrentLevel()) level->takenByAd = true;
    TrySpawn(index, true);
    ReportAdWatched();
    Log::Info("Ride Spawned using RV");
}

// Only an Unlocked plot can build, and that test comes first, so a late call spends nothing. With
// a cost of 100 and a reward of 20, a wallet purchase ends 80 lower, while a prepaid one ends 20
// higher.
bool SpawnZone::TrySpawn(int index, bool alreadyPaid) {
    const AttractionRecord& record = context->RawData();
    if (!context->IsIn(AreaStateType::Unlocked) || (!alreadyPaid && !Wallet().Spend(record.buildCost)))
        return false;

    Wallet().Add(record.buildReward);
    if (record.ride) {
        record.ride->isUnlocked = true;
        OpenTheEntrance();
    }
    record.colorIndex = index;
    Unbind();
    _fundedViaDrain = false;
    context->TransitionToNextState(AreaStateType::RideConstructed);
    if (record.ride) Log::Info("setting index {} for {}", index, record.name);
    // Saved after the unlock flag and the style index are set, so both are in what is saved.
    record.Save();
    Announce();
    UIManager::Instance->itemSelectionUI->Hide();
    GetNode().SetActive(false);
    return true;
}

void SpawnZone::OpenTheEntrance() {
    // exchange sets the flag and returns its old value, so the code below runs for the first ride
    // and is skipped for later ones.
    if (std::exchange(SavedPlayer().isFirstRideUnlocked, true)) return;
    Installer().ticketCounterSpawner->EnableSpawnZone();
    Log::Info("Ride Spawned using Resources");
}

void SpawnZone::Announce() {
    SoundManager::Play("unlock_upgrade");
    Installer().taskManager->AddProgress(AttractionTasks::Of(context->objName).build);
    ReportBuildOrUpgrade(IsStall(context->objName) ? ReportLog::Quiet : ReportLog::Verbose);
    SendDesignEvent("Area Constructed " + context->Name());
}

}  // namespace fairgrove
