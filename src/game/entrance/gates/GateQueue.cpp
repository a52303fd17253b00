/*
 * Keeps each visitor's place in the queue matched to the point with the same index. Join, and
 * DropMissing when it removes someone, call CompactQueue to send everyone to their points;
 * RemoveHead leaves that to its caller.
 */
#include "game/entrance/gates/GateQueue.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace fairgrove {

bool GateQueue::HeadIsWithin(float distance) const {
    return Head() && glm::distance(Head()->GetNode().Position(), queuePoints[0]->Position()) <= distance;
}

bool GateQueue::WantsVisitor() const {
    return isUnlocked && !busy && !IsFull() && Time::Now() >= nextSpawnAt;
}

void GateQueue::Join(VisitorAgent& visitor) {
    visitor.GetNode().SetRotation(queuePoints[queue.size()]->Rotation());
    queue.push_back(&visitor);
    CompactQueue();
}

void GateQueue::RemoveHead() {
    // The queue must not be empty here.
    queue.erase(queue.begin());
    // The next head has not been told yet.
    headToldFull = nullptr;
}

void GateQueue::DropMissing() {
    const auto missing = [](const Ref<VisitorAgent>& visitor) {
        return !visitor || !visitor->GetNode().IsActiveInHierarchy();
    };
    // A full line never spawns, so nothing else would bring a new head up to the gate.
    if (std::erase_if(queue, missing) > 0) CompactQueue();
}

void GateQueue::CompactQueue() {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i]) continue;
        queue[i]->AssignQueueIndex(static_cast<int>(i));
        queue[i]->TargetQueuePoint = queuePoints[i];
        queue[i]->MoveTo(queuePoints[i], true);
    }
}

// Only ever lengthens the wait: at time 10 with spawns held until 15, a delay of 3 leaves 15.
void GateQueue::DelaySpawns(float seconds) { nextSpawnAt = std::max(nextSpawnAt, Time::Now() + seconds); }

}  // namespace fairgrove
