#pragma once

#include "game/attractions/funding/PayingZone.h"
#include "game/foundation/records/TicketCounterData.h"

namespace fairgrove {

/// Where the player pays to open the TicketGate above it.
class OpenGate : public PayingZone {
public:
    void SetData(TicketGateData& record);

private:
    void OnFunded() override { OnGateFunded(); }
    void OnGateFunded();
};

}  // namespace fairgrove
