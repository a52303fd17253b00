/*
 * Moves the count by one per entry or exit, and passes entries to the tasks and exits to the gate
 * queues.
 */
#include "game/entrance/gates/ParkCapacity.h"

#include "engine/core/Log.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {

void ParkCapacity::RegisterEntry() {
    ++current;
    Log::Info("Park count: {}", current);
    Installer().taskManager->Report(TaskIds::Invite2Visitors);
}

void ParkCapacity::OnVisitorExit() {
    // Lowered before the queues are told, so they already find the place free.
    --current;
    if (TicketQueueManager::Instance) TicketQueueManager::Instance->OnVisitorExitedPark();
    Log::Info("Visitor Exited from Park");
}

}  // namespace fairgrove
