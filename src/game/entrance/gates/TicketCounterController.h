#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class TicketCashPile;
class TicketGate;
class TicketQueueManager;
struct TicketGateData;

/// The built ticket counter: sets up its gates from their records, and then lets the visitors come.
class TicketCounterController : public Component {
public:
    TicketQueueManager* queueManager = nullptr;
    TicketCashPile* ticketCashPile = nullptr;
    std::vector<TicketGate*> gates;  ///< In the order of their records.
    Node* unlockSecondGateZone = nullptr;

    /// The records must outlive the counter.
    void SetData(std::vector<TicketGateData>& records);
    /// Shows the second gate's zone, if that gate is still to be opened.
    void SecondGateZone();

private:
    bool checkGateConditions() const;
    static void TriggerVisitorSpawning();

    std::vector<TicketGateData>* ticketGate = nullptr;
};

}  // namespace fairgrove
