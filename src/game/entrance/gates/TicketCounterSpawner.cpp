/*
 * Places the ticket counter from its saved record, or shows the zone where it is paid for. Both
 * operations walk the same list of enabled systems, and the counter placed last is kept so that a
 * later speed change can reach its queue.
 */
#include "game/entrance/gates/TicketCounterSpawner.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/gates/TicketSpawnZone.h"

namespace fairgrove {

std::vector<TicketSystem*> TicketCounterSpawner::EnabledSystems() {
    TicketCounterData& saved = SavedCounter();
    std::vector<TicketSystem*> enabled;
    // Clamped at both ends, so that first() is not asked for more systems than there are: a saved
    // count of -1 gives 0, and 5 with two systems gives 2.
    const auto active = std::min<std::size_t>(std::max(saved.activeCounter, 0), saved.ticketSystems.size());
    for (TicketSystem& system : std::span(saved.ticketSystems).first(active)) {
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
