#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class TicketQueueManager;

/// A bench for the gates, in place of a counter: it runs an entrance queue of its own at a quick pace, with
/// operations for buttons and no fees or real adverts.
class TicketCounterSandbox : public Component {
public:
    std::vector<Node*> gateAPoints, gateBPoints;
    bool autoExitOnEnter = false;  ///< Sends everyone who is admitted straight out again.

    void UnlockFirstGate() { Unlock("GateA"); }
    void UnlockSecondGate() { Unlock("GateB"); }
    /// Lets in the VIP who holds a gate.
    void SimulateAd();

private:
    void OnStart() override;
    void Unlock(std::string_view gateId);

    TicketQueueManager* gates = nullptr;
};

}  // namespace fairgrove
