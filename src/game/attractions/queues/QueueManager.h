#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class VisitorAgent;

/// The line in front of an attraction. The park admits as many more visitors as the line has places.
class QueueManager : public Component {
public:
    Node* queueStartPoint = nullptr;  ///< The head's place; the line runs back against its forward.
    float queueSpacing = 1;

    /// Lays out `count` places for a machine, and twice that for a ride or a stall.
    void GenerateQueuePositions(int count, std::string_view name, bool isMachine);
    /// Ignored when the line is full.
    void AddToQueue(VisitorAgent& customer);
    void RepositionQueue();
    VisitorAgent* PeekFirst() const { return queue.empty() ? nullptr : queue.front().visitor.Get(); }
    /// The head, once he stands at the front.
    VisitorAgent* ReadyHead() const;
    void Dequeue();

    static bool IsVisitorAtQueuePosition(const VisitorAgent& visitor);
    int StandingCount() const;
    int QueueCount() const { return static_cast<int>(queue.size()); }
    int MaxQueueSize() const { return static_cast<int>(queuePositions.size()); }

private:
    struct Waiting {
        Ref<VisitorAgent> visitor;
        Ref<Node> assignedPosition;
    };

    std::vector<Node*> queuePositions;
    std::deque<Waiting> queue;
};

}  // namespace fairgrove
