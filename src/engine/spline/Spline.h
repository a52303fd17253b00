#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace fairgrove {

/// A smooth closed curve through its knots, measured by distance along it.
class Spline {
public:
    struct Knot {
        Vec3 position{0};
        float bank = 0;  ///< Degrees of roll, positive leaning to the right.
    };

    explicit Spline(std::vector<Knot> knots);

    float Length() const { return distances.back(); }
    /// The pose, facing along the curve, at `progress` 0..1 of its length. Other values wrap round.
    Pose At(double progress) const;

private:
    /// `t` counts knots.
    Knot Interpolate(float t) const;

    std::vector<Knot> knots;
    std::vector<float> distances;  ///< Along the curve, at even steps between the knots.
};

}  // namespace fairgrove
