#pragma once

#include "game/attractions/rides/motions/TurningMotion.h"

namespace fairgrove {

/// The merry-go-round: one turn, anticlockwise from above.
class CarouselAnimation : public TurningMotion {
public:
    CarouselAnimation() : TurningMotion({0, -360, 0}, 1) {}
};

}  // namespace fairgrove
