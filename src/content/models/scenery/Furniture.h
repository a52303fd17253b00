#pragma once

#include "engine/graphics/Model.h"

/// What the park's builders left standing about. Fronts face -Z and lengths run along X.
namespace fairgrove::scenery {

inline constexpr float kBuntingHeight = 3;  ///< Where a string is tied to a lamp post.

Model LampPost();
/// A sagging string of pennants whose ends are at height 0.
Model Bunting(float length);
/// Three on strings from the origin, in the fun colours from `firstColor` on.
Model Balloons(std::size_t firstColor);
Model Bench(Color color);
Model Bin();
/// Pickets, with a post at the -X end.
Model FencePanel(float length, Color cap);
/// A knee-high rope between posts.
Model RopeRail(float length);
Model FlagPole(Color color);
Model PicnicTable(Color parasol);
Model Fountain();
Model BigTop(Color stripe);

}  // namespace fairgrove::scenery
