#pragma once

#include <queue>

#include "game/attractions/stalls/handovers/StallHandover.h"

namespace fairgrove {

/// The ice-cream stand's hand-over. One customer at a time walks along the counter for a cone, a scoop and,
/// at the stall's last level, sprinkles.
class IceCreamStallAnimation : public StallHandover {
public:
    // A customer does not stop for a point that is not set.
    Node* ConePoint = nullptr;
    Node* scoopPoint = nullptr;
    Node* SprinklePoint = nullptr;

    bool IsPlaying() const override { return _processRoutine.IsRunning(); }
    void Play(Action onComplete) override;

private:
    struct Order {
        Ref<VisitorAgent> visitor;
        Action onComplete;
    };

    Routine ProcessQueue();
    Routine Serve(Ref<VisitorAgent> visitor);
    Routine MoveThenStand(Ref<VisitorAgent> visitor, Node* point, bool handHeld);

    std::queue<Order> _queue;
    RoutineHandle _processRoutine;
};

}  // namespace fairgrove
