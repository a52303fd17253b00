#pragma once

#include <vector>

#include "engine/graphics/Model.h"

namespace fairgrove {

// Each gives the stages from whole to nearly gone, at the middle one of the three sizes.

inline constexpr float kRoundTreeHeight = 3.1f, kRockPileHeight = 1.3f;

/// The only kind of tree with a round crown, which is how a player knows it for one to chop.
std::vector<Model> RoundTreeStages(Color leaves);
/// Boulders with metal glinting in them.
std::vector<Model> RockPileStages();

/// What stays on the ground, and marks the spot until it is back.
Model TreeStump();
Model Gravel();

}  // namespace fairgrove
