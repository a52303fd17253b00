#pragma once

#include "game/gathering/player/IHitter.h"

namespace fairgrove {

class HittableObject;

/// A gatherer, as a resource node sees it.
class IHelperAgent : public IHitter {
public:
    /// The player has taken the node.
    virtual void OnPreempted(HittableObject& node) = 0;
    /// The node broke while this gatherer had it.
    virtual void OnTargetFinished(HittableObject& node) = 0;
};

}  // namespace fairgrove
