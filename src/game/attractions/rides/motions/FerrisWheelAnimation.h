#pragma once

#include "game/attractions/rides/motions/TurningMotion.h"

namespace fairgrove {

/// The ferris wheel: two turns about its axle, which lies along Z.
class FerrisWheelAnimation : public TurningMotion {
public:
    FerrisWheelAnimation() : TurningMotion({0, 0, 360}, 2) {}
};

}  // namespace fairgrove
