#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// One note of a cash pile.
class CollectableCash : public Component {
public:
    void ResetCash();
    /// Pops up and arcs to `target`, once. With `homing` it follows a target that moves.
    void AnimateToPlayer(const Node* target, Action onComplete, float delay, float speed, bool homing);

private:
    bool isCollected = false;
};

}  // namespace fairgrove
