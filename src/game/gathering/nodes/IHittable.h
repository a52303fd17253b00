#pragma once

namespace fairgrove {

class Node;

/// What a hit animation strikes.
class IHittable {
public:
    virtual ~IHittable() = default;

    virtual void OnHit() = 0;
    virtual void ResetCurrentHits() = 0;
    /// For a target that sends pickups flying to the player. Those that pay into the wallet ignore it.
    virtual void SetPlayerTransform(Node* /*player*/) {}
};

}  // namespace fairgrove
