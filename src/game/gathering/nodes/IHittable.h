#pragma once

namespace fairgrove {

/// What a hit animation strikes.
class IHittable {
public:
    virtual ~IHittable() = default;

    virtual void OnHit() = 0;
    virtual void ResetCurrentHits() = 0;
};

}  // namespace fairgrove
