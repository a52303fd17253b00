/*
 * Binds the gate's cost and payments to the zone, with SaveCounter as callback. Once funded, it
 * unlocks the gate, advances the task and switches itself off.
 */
#include "game/entrance/gates/OpenGate.h"

#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketGate.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {

void OpenGate::SetData(TicketGateData& record) { Bind(record.constructionCost, record.isPaid, SaveCounter); }

void OpenGate::OnGateFunded() {
    GetNode().GetInParents<TicketGate>()->TryUnlockGate();
    Installer().taskManager->AddProgress(TaskIds::UpgradeTicketingCounter);
    Unbind();
    GetNode().SetActive(false);
}

}  // namespace fairgrove
