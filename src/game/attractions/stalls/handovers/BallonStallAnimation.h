/*
 * Fits the shared hand-over to balloons by supplying the leaving pose, the stall's items and the
 * visitor's props.
 */
#pragma once

#include "game/attractions/stalls/handovers/SingleItemHandover.h"
#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {

/// The balloon stand's hand-over.
class BallonStallAnimation : public SingleItemHandover {
public:
    BallonStallAnimation() : SingleItemHandover("UpperBody.Balloon") {}

    std::vector<Node*> baloonItem;  ///< By stall level.

private:
    const std::vector<Node*>& StallItems() const override { return baloonItem; }
    const std::vector<Node*>& PropsOf(const VisitorAgent& visitor) const override {
        return visitor.baloonItem;
    }
    // Clears the waiting trigger before the toss, so that it is not still set when the visitor is
    // sent away.
    void AfterWait(VisitorAgent& visitor) override { ResetTrigger(visitor, "IsWaiting"); }
};

}  // namespace fairgrove
