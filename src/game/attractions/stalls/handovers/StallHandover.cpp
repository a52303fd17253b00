/*
 * Holds the visitor and completion action of a hand-over, with the steps that the stalls have in
 * common: picking a prop by level, setting animator triggers and sending a visitor to the exit.
 */
#include "game/attractions/stalls/handovers/StallHandover.h"

#include "engine/animation/Animator.h"
#include "game/attractions/stalls/StallController.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void StallHandover::SetVisitor(VisitorAgent* visitor) { visitorAgent = visitor; }

void StallHandover::Stop() {
    // Emptied before the call, so the action may start another hand-over, and a second Stop does
    // nothing.
    if (const Action action = std::exchange(OnStallAnimComplete, {})) action();
}

Node* StallHandover::ForLevel(const std::vector<Node*>& props) const {
    // An empty list would give the clamp an upper bound of -1, below its lower one. With three
    // props, level 5 picks index 2 and level -1 picks index 0.
    if (props.empty()) return nullptr;
    return props[std::clamp(controller->data->stallCurrentLevel, 0, static_cast<int>(props.size()) - 1)];
}

void StallHandover::SendAway(VisitorAgent& visitor, std::string_view pose) {
    SetTrigger(visitor, "Walk");
    visitor.PlayUpper(pose);
    visitor.MoveToExitPoint(Installer().ticketCounterSpawner->parkExitPoint, true);
}

void StallHandover::SetTrigger(VisitorAgent& visitor, std::string_view trigger) {
    if (visitor.animator) visitor.animator->SetTrigger(trigger);
}

void StallHandover::ResetTrigger(VisitorAgent& visitor, std::string_view trigger) {
    if (visitor.animator) visitor.animator->ResetTrigger(trigger);
}

}  // namespace fairgrove
