#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace fairgrove {

/// Uncoloured, flat-shaded triangles. Each transform applies to the result of those before it, about the
/// origin: `Box(...).Turned(0, 45, 0).At(2, 0, 0)` turns the box and then moves it.
struct Shape {
    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Turned(Quat rotation) const;
    Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    /// A negative factor mirrors.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }

    /// Three to a triangle; cross(b - a, c - a) points outward.
    std::vector<Vec3> corners;
};

// These stand on the origin and rise along +Y.

/// `bevel` cuts every edge back by that much.
Shape Box(float width, float height, float depth, float bevel = 0);
Shape Cylinder(float radius, float height, int sides = 10, float bevel = 0);
/// With a `topRadius`, a cone that is cut off.
Shape Cone(float radius, float height, int sides = 10, float topRadius = 0);
/// The upper half of a ball.
Shape Dome(float radius, int sides = 10);
/// Spins `profile`, as (radius, height) from the bottom up, about Y. A part of a turn gives one stripe of a
/// canopy; `sides` is the count for that part.
Shape Lathe(const std::vector<Vec2>& profile, int sides, float fromDegrees = 0, float toDegrees = 360);

// These are centred on the origin.

Shape Ball(float radius, int sides = 8);
/// A lumpy ball for rocks and foliage, the same for the same `seed`.
Shape Lump(float radius, unsigned seed, float roughness = 0.2f);
/// Lying flat, round Y.
Shape Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
/// A simple polygon in the XY plane, convex or not, given `depth` along Z.
Shape Extrude(const std::vector<Vec2>& outline, float depth);
/// One-sided and facing up, for marks on the ground.
Shape Tile(float width, float depth);
Shape Disc(float radius, int sides = 20, float holeRadius = 0);

// These run between given points.

Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
Shape Tube(const std::vector<Vec3>& points, float radius, int sides = 6, bool closed = false);

}  // namespace fairgrove
