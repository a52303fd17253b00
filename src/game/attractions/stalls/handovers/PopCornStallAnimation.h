/*
 * Fits the shared hand-over to popcorn by supplying the leaving pose, the stall's items and the
 * visitor's props.
 */
#pragma once

#include "game/attractions/stalls/handovers/SingleItemHandover.h"
#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {

/// The popcorn stand's hand-over.
class PopCornStallAnimation : public SingleItemHandover {
public:
    PopCornStallAnimation() : SingleItemHandover("UpperBody.PopcornEating") {}

    std::vector<Node*> popCornItem;  ///< By stall level.

private:
    const std::vector<Node*>& StallItems() const override { return popCornItem; }
    const std::vector<Node*>& PropsOf(const VisitorAgent& visitor) const override {
        return visitor.popCornItem;
    }
    // Clears the walk trigger before setting the waiting one, so that a leftover walk does not
    // compete with the pose for standing.
    void BeforeWait(VisitorAgent& visitor) override {
        ResetTrigger(visitor, "Walk");
        SetTrigger(visitor, "IsWaiting");
    }
};

}  // namespace fairgrove
