#pragma once

#include "engine/graphics/Model.h"

/// What grows for show. Its trees are all pointed, so that none is taken for one that can be chopped.
namespace fairgrove::scenery {

inline constexpr float kTreeHeight = 4.4f;

Model Pine(Color color);
/// Slim as a flame.
Model Poplar(Color color);
/// A little pine in a pot.
Model Topiary();
Model Bush(Color blossom);
/// Clipped square, along X.
Model Hedge(float length);
/// Three small flowers in the grass.
Model WildFlowers(Color color);
Model Tuft();
Model Toadstools();
/// A kerbed bed planted in stripes of two colours.
Model FlowerBed(Vec2 size, Color first, Color second);

}  // namespace fairgrove::scenery
