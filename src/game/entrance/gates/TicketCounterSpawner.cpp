#include "game/entrance/gates/TicketCounterSpawner.h"

#include <ranges>

#include "engine/core/Log.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/gates/TicketSpawnZone.h"

namespace fairgrove {

std::vector<TicketSystem*> TicketCounterSpawner::EnabledSystems() {
    TicketCounterData& saved = SavedCounter();
    std::vector<TicketSystem*> enabled;
    for (TicketSystem& system : saved.ticketSystems | std::views::take(std::max(saved.activeCounter, 0))) {
        if (system.isEnabled) enabled.push_back(&system);
    }
    return enabled;
}

void TicketCounterSpawner::SpawnCounter() {
    for (TicketSystem* system : EnabledSystems()) {
        Log::Info("Spawn Counter");
        counter = spawnPoint->Instantiate(counterTemplate).Get<TicketCounterController>();
        counter->SetData(system->ticketGateData);
    }
    spawnZone->GetNode().SetActive(false);
}

void TicketCounterSpawner::EnableSpawnZone() {
    for (TicketSystem* system : EnabledSystems()) {
        spawnZone->SetData(*system);
        spawnZone->GetNode().SetActive(true);
    }
}

void TicketCounterSpawner::SetEntrySpeed() {
    if (counter) counter->queueManager->SetSpeed();
}

}  // namespace fairgrove
