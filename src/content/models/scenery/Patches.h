#pragma once

#include "engine/graphics/Shape.h"

/// Flat shapes for the ground. Each is centred on the origin and faces up.
namespace fairgrove::scenery {

Shape RoundedTile(Vec2 size, float radius);
/// The band of that tile that lies within `width` of its edge, for a border whose middle something else
/// covers. `width` is at most `radius`.
Shape RoundedFrame(Vec2 size, float radius, float width);
/// A wavy oval within `radii`, the same for the same `seed`.
Shape Blob(Vec2 radii, unsigned seed, int sides = 12);
/// The point at `degrees` round the rim of that Blob.
Vec3 BlobRim(Vec2 radii, unsigned seed, float degrees);
Shape StarMark(float radius, int points);

}  // namespace fairgrove::scenery
