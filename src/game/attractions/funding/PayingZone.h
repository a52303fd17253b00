#pragma once

#include "game/attractions/funding/FundingFillZone.h"
#include "game/attractions/funding/PrereqListUI.h"

namespace fairgrove {

/// A trigger in which the player pays for something: it runs a funding zone and keeps the cost rows fresh.
class PayingZone : public Component {
public:
    FundingFillZone* funding = nullptr;
    PrereqListUI* prereqUI = nullptr;

protected:
    /// `paid` lies in the saved record that `persist` saves. Binding again replaces the earlier cost.
    void Bind(const CostList& cost, PaidList& paid, Action persist);
    /// Forgets what was paid, and takes no more until it is bound again.
    void Unbind();

    virtual void OnFunded() = 0;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool isBound = false;
};

}  // namespace fairgrove
