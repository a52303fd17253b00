#pragma once

#include <string>
#include <vector>

#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {

/// The line of visitors in front of one gate.
struct GateQueue {
    std::string gateId;
    std::vector<Node*> queuePoints;  ///< From the gate back; there is room for one visitor on each.
    bool isUnlocked = false;
    std::vector<Ref<VisitorAgent>> queue;  ///< The head first.
    double nextSpawnAt = 0;                ///< Game time before which nobody joins.
    bool busy = false;                     ///< From an admission until the line has closed up.
    Ref<VisitorAgent> headToldFull;        ///< The head, while it knows that the park is full.

    /// Null when the gate is locked or nobody is there.
    VisitorAgent* Head() const { return isUnlocked && !queue.empty() ? queue.front().Get() : nullptr; }
    /// Whether there is a head, at most `distance` from the gate.
    bool HeadIsWithin(float distance) const;
    bool IsFull() const { return queue.size() >= queuePoints.size(); }
    bool WantsVisitor() const;

    /// At the tail, which must be free.
    void Join(VisitorAgent& visitor);
    /// The others stay where they are until CompactQueue.
    void RemoveHead();
    void DropMissing();
    /// Sends everyone to the point that goes with their place.
    void CompactQueue();
    void DelaySpawns(float seconds);
};

}  // namespace fairgrove
