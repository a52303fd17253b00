/*
 * Shows one gate as its record says and registers its line with the queue manager, at once if the
 * manager exists and otherwise when a repeated check finds it. SetupGate has to come first,
 * because the other steps use the record it stores. Unlocking writes to that same record and saves
 * it.
 */
#include "game/entrance/gates/TicketGate.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/entrance/gates/OpenGate.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/foundation/utilities/TaskRunner.h"

namespace fairgrove {

void TicketGate::SetupGate(TicketGateData& record) {
    gateData = &record;
    gateId = record.name;
    Log::Info("<color=red>Setting for gate {}</color>", gateId);
    lockOverlay->SetActive(!record.isActive);
    if (openGate) record.isActive ? openGate->GetNode().SetActive(false) : openGate->SetData(record);
    TicketQueueManager::Instance ? Register() : RegisterOnceThereIsAQueue();
}

void TicketGate::Register() const {
    // isActive is read at this moment and not at setup, so a gate that had to wait is registered
    // in its current state.
    TicketQueueManager::Instance->RegisterGateQueue(gateId, queuePoints, gateData->isActive);
}

void TicketGate::RegisterOnceThereIsAQueue() const {
    Log::Warning("❌ TicketQueueManager.Instance is NULL when trying to register gate!");
    const auto isThere = [] {
        Log::Info("Checking TicketQueueManager... {}", TrueOrFalse(TicketQueueManager::Instance));
        return TicketQueueManager::Instance != nullptr;
    };
    TaskRunner::Instance().RunWhen(this, isThere, [this] {
        Log::Info("✅ Registering gate now");
        Register();
    });
}

void TicketGate::TryUnlockGate() {
    Log::Info("UnlockGate");
    gateData->isActive = true;
    lockOverlay->SetActive(false);
    Wallet().Add(gateData->constructionReward);
    TicketQueueManager::Instance->UnlockGate(gateId);
    SaveCounter();
}

}  // namespace fairgrove
