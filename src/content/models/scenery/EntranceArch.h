#pragma once

#include "engine/graphics/Model.h"

namespace fairgrove::scenery {

inline constexpr float kArchTowerWidth = 1.3f;
inline constexpr float kArchHeight = 6;

/// Two towers, `span` apart along X, that carry the park's name, to be read from -Z.
Model EntranceArch(float span);

}  // namespace fairgrove::scenery
