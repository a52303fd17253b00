/*
 * Keeps visitors in order and matches the visitor at index i to the place at index i. Adding or
 * removing someone changes the order, and RepositionQueue then sends whoever has a new place
 * walking to it.
 */
#include "game/attractions/queues/QueueManager.h"

#include "engine/core/Log.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

// A ride with 5 seats gets 10 places and a machine with a count of 5 gets 5. The count is held to
// 0 to 64 before doubling.
void QueueManager::GenerateQueuePositions(int count, std::string_view name, bool isMachine) {
    constexpr int kMostPerLine = 64;
    const int places = std::clamp(count, 0, kMostPerLine) * (isMachine ? 1 : 2);
    // Must precede the loops, which change MaxQueueSize. Growing from 6 places to 10 adds 4 to the
    // park's capacity.
    Installer().parkCapacity->maxCapacity += places - MaxQueueSize();

    // The places that stay are kept, because visitors are on their way to them.
    for (; MaxQueueSize() > places; queuePositions.pop_back()) queuePositions.back()->Destroy();
    for (int i = MaxQueueSize(); i < places; ++i) {
        Node& place = *queuePositions.emplace_back(&GetNode().AddChild(fmt::format("QueuePos_{}", i)));
        place.SetPose({queueStartPoint->Position() - queueStartPoint->Forward() * (i * queueSpacing),
                       queueStartPoint->Rotation()});
    }
    Log::Info("Generated {} queue positions for Ride/Stall/machine: {}", places, name);
}

void QueueManager::AddToQueue(VisitorAgent& customer) {
    if (QueueCount() >= MaxQueueSize()) return;
    queue.push_back({&customer});
    customer.SetQueued(true);
    RepositionQueue();
}

void QueueManager::RepositionQueue() {
    for (int i = 0; i < std::min(QueueCount(), MaxQueueSize()); ++i) {
        auto& [visitor, assignedPosition] = queue[i];
        // Someone whose place is unchanged is left alone and keeps his reached flag.
        if (!visitor || assignedPosition == queuePositions[i]) continue;
        assignedPosition = queuePositions[i];
        // Cleared before the walk, so ReadyHead does not offer him until he has arrived.
        visitor->HasReachedQueuePosition = false;
        visitor->MoveTo(assignedPosition, true);
    }
}

VisitorAgent* QueueManager::ReadyHead() const {
    VisitorAgent* head = PeekFirst();
    return head && IsVisitorAtQueuePosition(*head) ? head : nullptr;
}

// Leaves the others where they stand, so the caller follows with RepositionQueue.
void QueueManager::Dequeue() {
    if (!queue.empty()) queue.pop_front();
}

bool QueueManager::IsVisitorAtQueuePosition(const VisitorAgent& visitor) {
    return visitor.HasReachedQueuePosition;
}

int QueueManager::StandingCount() const {
    return static_cast<int>(std::ranges::count_if(queue, [](const Waiting& waiting) {
        return waiting.visitor && IsVisitorAtQueuePosition(*waiting.visitor);
    }));
}

}  // namespace fairgrove
