/*
 * Hands each gate its record and announces the counter once all gates have an id. SetData pairs
 * the two lists by index and then leaves the waiting to the TaskRunner; SecondGateZone later reads
 * the same records to decide whether to show the second gate's zone.
 */
#include "game/entrance/gates/TicketCounterController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/entrance/gates/TicketGate.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/TaskRunner.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {

void TicketCounterController::SetData(std::vector<TicketGateData>& records) {
    // Keeps a pointer, not a copy, so the vector must outlive its use here.
    ticketGate = &records;
    Log::Info("<color=orange>Setting for gate {}</color>", records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool hasGate = i < gates.size();
        Log::Info("Loop {0}: gates[{0}] = {1}, ticketGateData[{0}] = OK", i,
                  hasGate ? gates[i]->GetNode().name : "NULL");
        // Records beyond the last gate are logged as NULL and skipped.
        if (hasGate) gates[i]->SetupGate(records[i]);
    }
    TaskRunner::Instance().RunWhen(
        this, [this] { return checkGateConditions(); }, TriggerVisitorSpawning);
}

bool TicketCounterController::checkGateConditions() const {
    // With no gates at all this is true at once.
    const bool ready =
        std::ranges::none_of(gates, [](const TicketGate* gate) { return gate->GateId().empty(); });
    Log::Info("{}", ready ? "✅ All gates ready" : "❌ Missing gateId");
    return ready;
}

void TicketCounterController::TriggerVisitorSpawning() {
    Log::Info("✅ TriggerVisitorSpawning");
    EventManager::TriggerEvent(EventsName::OnTicketCounterSpawned);
}

void TicketCounterController::SecondGateZone() {
    // False before SetData, and with fewer than two records, so index 1 is read only when it
    // exists.
    const bool locked = ticketGate && ticketGate->size() > 1 && !(*ticketGate)[1].isActive;
    if (locked && !Installer().taskManager->IsCompleted(TaskIds::UpgradeTicketingCounter))
        unlockSecondGateZone->SetActive(true);
}

}  // namespace fairgrove
