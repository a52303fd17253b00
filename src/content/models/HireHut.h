#pragma once

#include "engine/graphics/Model.h"

namespace fairgrove {

inline constexpr Vec3 kHireHutSize{3.4f, 2.2f, 2.4f};  ///< Of its walls.

/// The gatherers' log cabin, with its door to the south.
Model HireHut();

}  // namespace fairgrove
