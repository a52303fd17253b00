/*
 * Takes payment for the ticket counter and, once it is funded, enables it in the save, places it
 * and closes the sale. SetData must have accepted a record first, because the reward is read from
 * it.
 */
#include "game/entrance/gates/TicketSpawnZone.h"

#include "engine/core/Log.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {

void TicketSpawnZone::SetData(TicketSystem& system) {
    if (system.ticketGateData.empty())
        return Log::Error("The ticket counter's record has no gate to pay for.");
    ticketSystem = &system;
    TicketGateData& gate = system.ticketGateData.front();
    Bind(gate.constructionCost, gate.isPaid, SaveCounter);
}

void TicketSpawnZone::OnTicketFunded() {
    Wallet().Add(ticketSystem->ticketGateData.front().constructionReward);
    SavedPlayer().isTicketCounterEnabled = true;
    SavedCounter().ticketSystems.front().isEnabled = true;
    // The system has to be marked enabled before this, as SpawnCounter passes over those that are
    // not.
    Installer().ticketCounterSpawner->SpawnCounter();
    Installer().taskManager->AddProgress(TaskIds::BuildTicketingCounter);
    Saved().playerData->SavePlayerData();
    SaveCounter();
    Unbind();
}

}  // namespace fairgrove
