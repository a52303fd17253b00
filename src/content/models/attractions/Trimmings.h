#pragma once

#include <vector>

#include "content/models/attractions/Livery.h"
#include "engine/graphics/Model.h"

/// The fairground ornaments that all attractions share. Fronts face -Z.
namespace fairgrove::trim {

inline constexpr float kDeckHeight = 0.25f;

/// The platform that an attraction stands on.
Model Deck(Vec2 size, Color floor, Color edge);
/// `profile` spun about Y in `pairs` of stripes, each `facets` wide.
Model Striped(const std::vector<Vec2>& profile, int pairs, Color first, Color second, int facets = 1);
/// Slopes down and forward from its upper edge, which lies along X through the origin.
Model Awning(float width, float depth, Color stripe);
/// A tongue of canvas hanging from the origin.
Shape Scallop(float width);
/// A coin-shaped plate, centred on the origin.
Shape Plate(float radius, float thickness, int sides = 12);

/// The variant's own sign: a star, a heart or a crown, about 2 m across and centred on the origin.
Model Emblem(const Livery& look, Color color);
/// The emblem on a rimmed plate of radius 1, ringed with lights from level 2 on.
Model Medallion(const Livery& look);
Model Flag(float height, Color color);
Model Bulb(Vec3 position, float radius = 0.12f);
/// `count` of them, the first and last at the two ends.
Model Bulbs(Vec3 from, Vec3 to, int count);
/// A sagging string of pennants.
Model Garland(Vec3 from, Vec3 to);
/// A candy-striped post with a globe of light on top.
Model Lantern(float height, Color stripe);
/// Two eyes that look out to either side of a head centred on the origin and facing +Z.
Model Eyes(float halfSpacing, float radius);

/// `part` and its mirror image across X, or across Z.
Model LeftAndRight(const Model& part);
Model FrontAndBack(const Model& part);

}  // namespace fairgrove::trim
