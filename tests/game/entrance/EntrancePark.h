#pragma once

#include <gtest/gtest.h>

#include "game/entrance/cash/TicketCashPile.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "support/TestPark.h"

namespace fairgrove {

/// A park with a ticket counter and no tasks left.
class EntrancePark : public TestPark {
public:
    enum class Open { OneGate, BothGates };

    explicit EntrancePark(Open open = Open::OneGate, Setup setup = {}) : TestPark(WithCounter(setup, open)) {
        // A break would pause the game until somebody closed it.
        Installer().commercialAd->SetEnabled(false);
    }

    static TicketQueueManager& Queue() { return *TicketQueueManager::Instance; }
    static const GateQueue& Gate(int index) { return Queue().Gates().at(index); }
    static ParkCapacity& Capacity() { return *Installer().parkCapacity; }
    static TicketCashPile& Pile() { return *Queue().controller->ticketCashPile; }

    /// Runs until someone is let in. Null when nobody is.
    VisitorAgent* NextAdmitted(Duration limit = 30s) {
        const Object listener;
        VisitorAgent* admitted = nullptr;
        Queue().onAdmitted.Add(&listener, [&admitted](VisitorAgent& visitor) { admitted = &visitor; });
        RunUntil([&admitted] { return admitted != nullptr; }, limit);
        return admitted;
    }

    /// Those who are about, but in no gate's line.
    static int VisitorsInside() {
        std::size_t count = FindAll<VisitorAgent>().size();
        for (const GateQueue& gate : Queue().Gates()) count -= gate.queue.size();
        return static_cast<int>(count);
    }

private:
    static Setup WithCounter(Setup setup, Open open) {
        setup.counter = true;
        setup.task = "none";
        setup.edit = [open, edit = setup.edit](ScriptableManager& stores) {
            stores.ticketCounterSO->ticketCounterData.Gate(1)->isActive = open == Open::BothGates;
            if (edit) edit(stores);
        };
        return setup;
    }
};

}  // namespace fairgrove
