#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace fairgrove {

/// The light of the world. Light colours are linear.
struct Lighting {
    static Lighting& Get();

    Vec3 towardSun = kUp;
    Vec3 sun{1};
    Vec3 ambientBelow{0};
    Vec3 ambientAbove{0};
    Color background;  ///< Where nothing is drawn.
};

}  // namespace fairgrove
