#pragma once

#include "engine/core/Math.h"

namespace fairgrove {

class Animator;
class Node;

/// A character that hits resource nodes and wreck parts: the player or a gatherer.
class IHitter {
public:
    virtual ~IHitter() = default;

    virtual Animator* GetAnimator() const = 0;
    /// The tool that is shown while hitting.
    virtual Node* ToolObject() const = 0;
    virtual Node& Transform() const = 0;
    /// Turns toward a world point while hitting.
    virtual void LookAt(Vec3 point) = 0;
};

}  // namespace fairgrove
