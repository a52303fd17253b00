/*
 * Creates a queue manager on its own node, gives it two locked gates and logs each admission.
 * Unlocking a gate sets its line going, and a simulated advert approves a waiting VIP.
 */
#include "game/entrance/standalone/TicketCounterSandbox.h"

#include "engine/core/Log.h"
#include "game/entrance/gates/TicketQueueManager.h"

namespace fairgrove {

void TicketCounterSandbox::OnStart() {
    gates = &GetNode().Add<TicketQueueManager>();
    gates->normalTime = 5;
    gates->postSpawnEnableDelay = 0.25f;
    // Lengthens the first wait from the default 10 seconds to the 90 between later VIPs.
    gates->firstVipDelay = gates->vipRespawnDelay;
    gates->RegisterGateQueue("GateA", gateAPoints, false);
    gates->RegisterGateQueue("GateB", gateBPoints, false);
    gates->onAdmitted.Add(this, [this](VisitorAgent& visitor) {
        Log::Info("[Sandbox] Admitted {}", visitor.GetNode().name);
        if (autoExitOnEnter) visitor.ExitPark();
    });
}

void TicketCounterSandbox::Unlock(std::string_view gateId) {
    Log::Info("[Sandbox] Unlocking {}", gateId);
    // This also starts the spawn driver, so the counter's event is not needed here.
    gates->UnlockGate(gateId);
}

void TicketCounterSandbox::SimulateAd() {
    Log::Info("[Sandbox] Advert watched");
    gates->OnAdSuccess_VIP();
}

}  // namespace fairgrove
