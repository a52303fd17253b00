#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/Resources.h"

namespace fairgrove {

struct TicketGateData {
    std::string name;       ///< The gate's id.
    bool isActive = false;  ///< Open.
    int GateNo = 0;
    int CostOfGate = 0;
    CostList constructionReward;
    CostList constructionCost;
    PaidList isPaid;

    JSON_FIELDS(name, isActive, GateNo, CostOfGate, constructionReward, constructionCost, isPaid)
};

struct TicketSystem {
    bool isEnabled = false;
    std::vector<TicketGateData> ticketGateData;

    JSON_FIELDS(isEnabled, ticketGateData)
};

struct TicketCounterData {
    int activeCounter = 0;  ///< How many counters are placed.
    int parkEntryFee = 0;
    float entrySpeed = 0;  ///< Seconds that a visitor spends at the head of a gate's line.
    std::vector<TicketSystem> ticketSystems;

    JSON_FIELDS(activeCounter, parkEntryFee, entrySpeed, ticketSystems)

    /// A gate of the first ticket system, if it has that many.
    TicketGateData* Gate(std::size_t index) {
        if (ticketSystems.empty() || index >= ticketSystems[0].ticketGateData.size()) return nullptr;
        return &ticketSystems[0].ticketGateData[index];
    }
};

}  // namespace fairgrove
