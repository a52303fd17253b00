#pragma once

#include "engine/graphics/Model.h"

namespace fairgrove {

inline constexpr int kHammerCount = 5;

/// The tool of a level from 1 to kHammerCount: upright, its grip at the origin, striking toward +Z.
Model Hammer(int level);

}  // namespace fairgrove
