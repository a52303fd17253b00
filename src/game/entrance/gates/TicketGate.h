#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/records/TicketCounterData.h"

namespace fairgrove {

class OpenGate;

/// One gate of the counter, open or locked as its record says.
class TicketGate : public Component {
public:
    Node* lockOverlay = nullptr;
    std::vector<Node*> queuePoints;  ///< From the gate back.
    OpenGate* openGate = nullptr;    ///< The zone in front of the lock, for a gate that can be bought.

    void SetupGate(TicketGateData& record);
    /// For good; pays the record's reward.
    void TryUnlockGate();
    /// Empty until it is set up.
    const std::string& GateId() const { return gateId; }

private:
    void Register() const;
    void RegisterOnceThereIsAQueue() const;

    std::string gateId;
    TicketGateData* gateData = nullptr;
};

}  // namespace fairgrove
