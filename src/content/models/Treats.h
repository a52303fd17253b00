#pragma once

#include "engine/graphics/Model.h"

/// What the stalls sell, grander at each level from 0 on. Each is upright, with its origin at the grip.
namespace fairgrove {

inline constexpr int kTreatLevels = 3;

Model Balloon(int level);
Model Popcorn(int level);
// The three share one origin, and together make an ice cream.
Model IceCreamCone(int level);
Model IceCreamScoop(int level);
Model IceCreamSprinkles(int level);

}  // namespace fairgrove
