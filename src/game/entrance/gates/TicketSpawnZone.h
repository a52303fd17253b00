#pragma once

#include "game/attractions/funding/PayingZone.h"
#include "game/foundation/records/TicketCounterData.h"

namespace fairgrove {

/// Where the player pays for the ticket counter, at the price of its first gate.
class TicketSpawnZone : public PayingZone {
public:
    void SetData(TicketSystem& system);

private:
    void OnFunded() override { OnTicketFunded(); }
    void OnTicketFunded();

    TicketSystem* ticketSystem = nullptr;
};

}  // namespace fairgrove
