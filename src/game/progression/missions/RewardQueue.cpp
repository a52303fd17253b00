/*
 * Pays queued rewards oldest first, each by running its own action.
 */
#include "game/progression/missions/RewardQueue.h"

#include "engine/scene/App.h"

namespace fairgrove {

void RewardQueue::OnCreate() { BecomePersistentInstance(this, Instance); }

void RewardQueue::Enqueue(PendingReward reward) {
    untilPaid.Hold();
    _q.push_back(std::move(reward));
}

void RewardQueue::ApplyNext() {
    if (_q.empty()) return;
    // Taken off the queue before it runs, so an action that drains the queue cannot be paid twice.
    const Action apply = std::move(_q.front().apply);
    _q.pop_front();
    if (_q.empty()) untilPaid.Release();
    apply();
}

void RewardQueue::DrainAll() {
    while (HasPending()) ApplyNext();
}

}  // namespace fairgrove
