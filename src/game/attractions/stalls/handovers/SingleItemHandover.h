#pragma once

#include "engine/tween/Tween.h"
#include "game/attractions/stalls/handovers/StallHandover.h"

namespace fairgrove {

/// A stand whose customer steps up, waits a moment, and has one item jump into his hand. Customers who
/// arrive together get theirs one after the other.
class SingleItemHandover : public StallHandover {
public:
    Node* standPoint = nullptr;
    Node* fromStall = nullptr;  ///< Where the item starts, when set.
    Node* toVisitor = nullptr;  ///< Where it jumps to. Without one it only shows for a moment.

    /// While an item is on its way.
    bool IsPlaying() const override { return handoverTween.IsActive(); }
    void Play(Action onComplete) override;
    /// An item that is on its way arrives at once.
    void Stop() override;

protected:
    explicit SingleItemHandover(std::string_view leavingPose) : leavingPose(leavingPose) {}

    /// One for each stall level.
    virtual const std::vector<Node*>& StallItems() const = 0;
    virtual const std::vector<Node*>& PropsOf(const VisitorAgent& visitor) const = 0;
    virtual void BeforeWait(VisitorAgent& /*visitor*/) {}
    virtual void AfterWait(VisitorAgent& /*visitor*/) {}

private:
    Routine Stand(Ref<VisitorAgent> visitor);
    Tween Toss(Node* item);
    void Complete(Node* item, VisitorAgent* visitor);

    std::string_view leavingPose;
    Tween handoverTween;
};

}  // namespace fairgrove
