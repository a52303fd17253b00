/*
 * Serves customers one at a time in the order of their Play calls. Play queues the visitor with
 * his action, and a single ProcessQueue routine awaits Serve for each, which awaits MoveThenStand
 * at every stop. The visitor's ice cream is built up by showing its parts along the way.
 */
#include "game/attractions/stalls/handovers/IceCreamStallAnimation.h"

#include "engine/scene/Guarded.h"
#include "game/attractions/stalls/StallController.h"
#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {
namespace {

bool IsPresent(const VisitorAgent* visitor) { return visitor && visitor->IsActiveAndEnabled(); }

}  // namespace

void IceCreamStallAnimation::Play(Action onComplete) {
    // Copied here, because the queued order takes the action as well.
    OnStallAnimComplete = onComplete;
    if (!visitorAgent) return;
    _queue.push({visitorAgent, std::move(onComplete)});
    // A routine that is already running looks at the queue again after each customer and finds the
    // new order itself.
    if (!IsPlaying()) _processRoutine = Start(ProcessQueue());
}

Routine IceCreamStallAnimation::ProcessQueue() {
    while (!_queue.empty()) {
        const Order order = std::move(_queue.front());
        _queue.pop();
        co_await Serve(order.visitor);
        // Reached even when the visitor has gone, since Serve then just returns early.
        if (order.onComplete) Guarded(order.onComplete);
    }
}

Routine IceCreamStallAnimation::Serve(Ref<VisitorAgent> visitor) {
    if (!IsPresent(visitor) || !controller || !controller->data) co_return;
    std::vector<Node*> parts;
    if (Node* iceCream = ForLevel(visitor->iceCreamItem)) {
        parts = iceCream->Children();
        iceCream->SetActive(true);
    }
    // All parts start hidden, as each is shown only at its own stop.
    for (Node* part : parts) part->SetActive(false);

    const std::array points{ConePoint, scoopPoint, SprinklePoint};
    // Stop and part share an index: child 0 appears at the cone, 1 at the scoop, 2 at the
    // sprinkles. Below the top level the loop ends before stop 2, so the sprinkles stay hidden. A
    // point that is not set costs no time, but its part still appears.
    for (std::size_t stop = 0; stop < points.size(); ++stop) {
        if (stop + 1 == points.size() && !controller->data->IsAtMaxLevel()) break;
        co_await MoveThenStand(visitor, points[stop], stop > 0);
        if (!IsPresent(visitor)) co_return;
        if (stop < parts.size()) parts[stop]->SetActive(true);
    }
    ResetTrigger(*visitor, "IsWaiting");
    SendAway(*visitor, "UpperBody.IceCreamEating");
}

Routine IceCreamStallAnimation::MoveThenStand(Ref<VisitorAgent> visitor, Node* point, bool handHeld) {
    if (!point) co_return;
    // Shared with the callback, which may outlive this routine when the visitor drops out on the
    // way.
    const auto arrived = std::make_shared<bool>(false);
    const Action onArrival = [=] {
        visitor->GetNode().SetRotation(point->Rotation());
        *arrived = true;
    };
    handHeld ? visitor->MoveToPointHandHeld(point, onArrival) : visitor->MoveToPoint(point, onArrival);
    // One who is taken out of the park on the way never arrives, and must not hold up those behind him.
    while (!*arrived) {
        if (!IsPresent(visitor)) co_return;
        co_await NextFrame();
    }
    SetTrigger(*visitor, "IsWaiting");
    co_await Seconds(standIdleDelay);
    // He may have gone during the wait, so the reference is tested again.
    if (visitor) SetTrigger(*visitor, "IsWaiting");
}

}  // namespace fairgrove
