/*
 * Assembles the three stalls. AddKiosk adds the models and the hand-over component and links it
 * with the stall; the stall's own function then gives the hand-over the points and items it works
 * with. Balloons and popcorn share AddGoods, with one hidden item per level, while ice cream gets
 * three stand points instead. AddKiosk must come first, since AddGoods reaches the stall through
 * the hand-over's controller.
 */
#include "content/templates/attractions/StallBodies.h"

#include "content/models/Treats.h"
#include "content/models/attractions/Designs.h"
#include "content/models/attractions/IceCreamStall.h"
#include "content/scenes/ParkLayout.h"
#include "content/templates/attractions/GrowingModel.h"
#include "game/attractions/stalls/StallController.h"
#include "game/attractions/stalls/handovers/BallonStallAnimation.h"
#include "game/attractions/stalls/handovers/IceCreamStallAnimation.h"
#include "game/attractions/stalls/handovers/PopCornStallAnimation.h"

namespace fairgrove {
namespace {

constexpr Vec3 kKioskPlace{0, 0, -0.4f};  ///< At the front of the plot, within a customer's reach.
// Measured from the body, not from the kiosk.
constexpr Vec3 kCounterTop{0, 1.25f, -1.55f};
// Measured from the stand point.
constexpr Vec3 kCustomersHand{0.35f, 0.8f, 0.25f};

template <class Handover>
Handover& AddKiosk(StallController& stall, Node& body) {
    // The stall's whole design is the frame, with no moving part.
    AddVariants(stall, body.AddChild("Kiosk", kKioskPlace), DesignOf(stall.objName).whole);
    Handover& handover = stall.GetNode().Add<Handover>();
    // AddGoods reads this link, so it must be set before the hand-over is returned.
    handover.controller = &stall;
    stall.stallMotion = &handover;
    return handover;
}

/// Facing the counter, in the strip between the plot and its line.
Node* AddStandPoint(const StallController& stall, Node& body, float x) {
    // The plot gives the middle of the strip, and x moves the point sideways from there: 0 is
    // straight in front.
    return &body.AddChild("Stand point", layout::PlotOf(stall.objName).Local(0, 0.45f) + kRight * x);
}

/// Sets the stand's points, and returns its hidden item of each level.
std::vector<Node*> AddGoods(SingleItemHandover& handover, Node& body, Model (*treat)(int level)) {
    handover.standPoint = AddStandPoint(*handover.controller, body, 0);
    handover.toVisitor = &handover.standPoint->AddChild("To visitor", kCustomersHand);
    handover.fromStall = &body.AddChild("From stall", kCounterTop);
    std::vector<Node*> items;
    for (int level = 0; level < kTreatLevels; ++level) {
        // All items lie on the same spot, and the index in the list is the level passed to the
        // treat's model. All start hidden, so showing one is left to the hand-over.
        items.push_back(&AddModel(*handover.fromStall, "Goods", treat(level)).GetNode());
        items.back()->SetActive(false);
    }
    return items;
}

}  // namespace

void AddBalloonStall(StallController& stall, Node& body) {
    auto& handover = AddKiosk<BallonStallAnimation>(stall, body);
    handover.baloonItem = AddGoods(handover, body, Balloon);
}

void AddPopcornStall(StallController& stall, Node& body) {
    auto& handover = AddKiosk<PopCornStallAnimation>(stall, body);
    handover.popCornItem = AddGoods(handover, body, Popcorn);
}

void AddIceCreamStall(StallController& stall, Node& body) {
    auto& handover = AddKiosk<IceCreamStallAnimation>(stall, body);
    // The three points differ only in how far along the counter they lie, each set by the stall
    // model's own constant.
    handover.ConePoint = AddStandPoint(stall, body, iceCreamStall::kConesAt);
    handover.scoopPoint = AddStandPoint(stall, body, iceCreamStall::kScoopsAt);
    handover.SprinklePoint = AddStandPoint(stall, body, iceCreamStall::kSprinklesAt);
}

}  // namespace fairgrove
