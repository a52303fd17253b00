/*
 * Brings the saved game back into the scene at the start. OnStart indexes the plots by ID, loads
 * the task chain and only then hands each saved status to its plot, followed by the ticket counter
 * or its spawn zone. The same maps later answer lookups by ID, and the HUD comes up after a short
 * delay.
 */
#include "game/foundation/boot/GameInstaller.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "game/attractions/plots/AreaContext.h"
#include "game/attractions/plots/StallAreaContext.h"
#include "game/attractions/upgrades/RideUpgrade.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/tasks/TaskManager.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

template <class Plot>
Plot* Lookup(const std::map<int, Plot*>& plots, int id) {
    const auto found = plots.find(id);
    return found == plots.end() ? nullptr : found->second;
}

/// Status i goes with record i, whatever their ids.
template <class Plot, class Record>
void Restore(const std::map<int, Plot*>& plots, std::vector<RideStatus>& statuses,
             std::vector<Record>& records, std::string_view missingLine) {
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // The ID picks the plot and the position picks the record: if the first status has ID 5,
        // plot 5 gets record 0.
        Plot* plot = Lookup(plots, statuses[i].Id);
        if (!plot) {
            Log::Info("{}{}", missingLine, statuses[i].Id);
        } else if (i >= records.size() || plot->savedStatus) {
            // Reached when the records run out before the statuses, or when the plot already has a
            // savedStatus, as with an ID that occurs twice. The loop then carries on with the next
            // one.
            Log::Error("The saved status of {} has no record of its own, so it is skipped.",
                       NameOf(plot->objName));
        } else {
            plot->Initialize(records[i], statuses[i]);
        }
    }
}

}  // namespace

void GameInstaller::OnCreate() { BecomePersistentInstance(this, Instance); }

void GameInstaller::OnStart() {
    Invoke(0.25f, [this] { InitGamePlayHUD(); });
    // Both maps must be full before InitializeGameFlow, which would otherwise report each saved
    // plot as missing. If two plots share an ID, the one found last is kept.
    for (AreaContext* plot : FindAll<AreaContext>()) _areaContextMap[plot->rideID] = plot;
    for (StallAreaContext* plot : FindAll<StallAreaContext>()) _stallAreaContextMap[plot->stallID] = plot;
    // Wrecks and rides ask the chain where it stands; it announces its task later, once they are there.
    taskManager->LoadChain();
    InitializeGameFlow();
    Screen::Get().targetFrameRate = 60;
    Services::Get().haptics->Init();
}

void GameInstaller::InitializeGameFlow() {
    PlayerData& saved = playerData();
    Restore(_areaContextMap, saved.rideStatuses, scriptableManager->RidesDataSO->RideData,
            "No AreaContext found for Ride ID: ");
    Restore(_stallAreaContextMap, saved.stallStatuses, scriptableManager->stallsDataSO->stallData,
            "No Stall AreaContext found for stall ID: ");
    // A counter that is already enabled is spawned outright; with just the first ride unlocked the
    // player gets the spawn zone, and before that neither appears.
    if (saved.isTicketCounterEnabled) {
        ticketCounterSpawner->SpawnCounter();
    } else if (saved.isFirstRideUnlocked) {
        ticketCounterSpawner->EnableSpawnZone();
    }
}

PlayerController* GameInstaller::GetPlayer() {
    // The result is kept, but a null one is searched for again on the next call, so a player who
    // turns up later is still found. Callers must be ready for null.
    if (!player) player = FindFirst<PlayerController>();
    if (!player) Log::Info("PlayerController not found in the scene.");
    return player;
}

AreaContext* GameInstaller::FindAreaContextByID(int id) const { return Lookup(_areaContextMap, id); }

StallAreaContext* GameInstaller::FindStallAreaContextByID(int id) const {
    return Lookup(_stallAreaContextMap, id);
}

void GameInstaller::InitGamePlayHUD() {
    // A level-up that was still owed at the start has its window open by now, and that returns to the HUD.
    if (!WindowsManager::Get->IsAnyWindowShown()) GamePlayUI::ReturnToPlay();
}

void GameInstaller::OnAdClosed() {
    // Searches the scene at each closing, so zones that appeared after the start are covered as
    // well.
    for (RideUpgrade* zone : FindAll<RideUpgrade>()) zone->ReenableFunding();
}

}  // namespace fairgrove
