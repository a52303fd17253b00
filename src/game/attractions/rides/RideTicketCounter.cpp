/*
 * Turns time spent in the trigger into boarded visitors. OnTriggerStay picks whose bar may serve,
 * Serve runs one fill, and its completion passes the head of the line to RideController::Board. A
 * flag for the player and another for the helper keep a fill from starting twice.
 */
#include "game/attractions/rides/RideTicketCounter.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/attractions/rides/RideController.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/FillBarController.h"

namespace fairgrove {

// Runs on each update, so the head's waiting mood begins once he has reached the front.
void RideTicketCounter::OnUpdate() { HeadSadEmojiTick(rideController->Line().ReadyHead(), true); }

void RideTicketCounter::OnTriggerStay(Collider& other) {
    const bool automated = rideController->IsAutomated();
    // Once the ride is automated, the player's presence no longer serves it.
    auto* bar = other.HasTag(automated ? tags::helper : tags::player)
                    ? other.GetNode().Get<FillBarController>()
                    : nullptr;
    if (!bar) return;
    if (!automated) {
        Serve(*bar, isPlayerFilling, [] {});
    } else if (Time::Now() >= nextHelperReadyTime) {
        // The rest counts from the end of the fill: done at second 10, the helper can start again
        // at 11.5 with the default delay.
        Serve(*bar, isHelperFilling, [this] { nextHelperReadyTime = Time::Now() + helperDelay; });
    }
}

void RideTicketCounter::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::player)) return;
    if (auto* bar = other.GetNode().Get<FillBarController>()) bar->StopFilling();
    // Clears the flag that a completed fill would have cleared, or Serve would refuse the player
    // on his return.
    isPlayerFilling = false;
}

void RideTicketCounter::Serve(FillBarController& bar, bool& isFilling, Action afterwards) {
    constexpr float kSecondsToBoard = 2;
    if (isFilling || !rideController->HasFreeCapacity() || !rideController->Line().ReadyHead()) return;
    isFilling = true;
    bar.Fill();
    // Runs after Serve has returned, so isFilling has to refer to a member and not to a local.
    const auto filled = [this, &bar, &isFilling, afterwards] {
        TryAddCustomerToRide();
        bar.Fill();
        isFilling = false;
        afterwards();
    };
    bar.StartFilling(this, filled, kSecondsToBoard);
}

void RideTicketCounter::TryAddCustomerToRide() {
    QueueManager& line = rideController->Line();
    VisitorAgent* head = line.PeekFirst();
    // Checked again, because the ride may have filled or started during the two seconds of the
    // fill.
    if (!head || !rideController->HasFreeCapacity()) return;
    HeadSadEmojiTick(head, false);
    line.Dequeue();
    // Not for an operator's, which would go on wherever the player is.
    if (!rideController->IsAutomated()) SoundManager::Play("board");
    rideController->Board(*head, *point);
    // Follows Dequeue, so the next visitor takes the front place.
    line.RepositionQueue();
}

void RideTicketCounter::OnRideCycleCompleted() {
    nextHelperReadyTime = 0;
    rideController->Line().RepositionQueue();
}

void RideTicketCounter::HeadSadEmojiTick(VisitorAgent* head, bool isIdle) {
    if (!head) return;
    // waitingHead remembers whose mood was started, so repeated ticks for the same head do not
    // restart it.
    if (isIdle && waitingHead != head) head->StartHeadWaitMood(-1);
    if (!isIdle && waitingHead) head->ResetHeadWaitMood();
    waitingHead = isIdle ? head : nullptr;
}

}  // namespace fairgrove
