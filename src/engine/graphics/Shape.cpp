/*
 * Builds shapes as plain lists of corners, three to a triangle, running counter-clockwise seen
 * from outside. Faces end up in AddFace, which fans them into triangles and drops the empty ones,
 * so the builders can let points coincide at an axis, a tip or a bevel of zero. Box, Extrude, Tile
 * and Tube lay out their own faces, while the round shapes hand a profile to Lathe. AddFacing
 * serves where the corners may run either way.
 */
#include "engine/graphics/Shape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"

namespace fairgrove {
namespace {

/// Adds a convex face whose corners run the outward way. Triangles without area are left out.
void AddFace(Shape& shape, const std::vector<Vec3>& face) {
    for (std::size_t i = 2; i < face.size(); ++i) {
        // Compared with a small threshold, not with zero: the computed sine of 180 degrees is not
        // exactly 0, so points meant to meet on an axis may lie a hair apart.
        if (LengthSquared(glm::cross(face[i - 1] - face[0], face[i] - face[0])) < 1e-14f) continue;
        shape.corners.insert(shape.corners.end(), {face[0], face[i - 1], face[i]});
    }
}

/// As AddFace, whichever way round the corners run.
void AddFacing(Shape& shape, Vec3 outward, std::vector<Vec3> face) {
    Vec3 normal(0);
    for (std::size_t i = 2; i < face.size(); ++i)
        normal += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    if (glm::dot(normal, outward) < 0) std::ranges::reverse(face);
    AddFace(shape, face);
}

/// Points on a circle, counter-clockwise, with 0 degrees at its bottom.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float degrees, int steps) {
    std::vector<Vec2> arc;
    // Includes the last step, so a full circle ends on its starting point again: 4 steps give 5
    // points.
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(fromDegrees + degrees * i / steps);
        arc.push_back(center + radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return arc;
}

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts a counter-clockwise polygon into triangles by clipping its ears.
std::vector<Vec2> Triangulate(std::vector<Vec2> polygon) {
    std::vector<Vec2> triangles;
    // A full round of misses ends the loop, so it stops even when no ear can be found.
    for (std::size_t i = 0, misses = 0; polygon.size() >= 3 && misses < polygon.size(); ++i) {
        const std::size_t n = polygon.size();
        const Vec2 a = polygon[i % n], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 &&
                   Cross(c, a, p) >= 0;
        };
        // An ear must not turn right, nor hold another corner. A straight corner can pass too;
        // AddFace later drops its flat triangle.
        if (Cross(a, b, c) < 0 || std::ranges::any_of(polygon, inside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        polygon.erase(polygon.begin() + (i + 1) % n);
        misses = 0;
    }
    return triangles;
}

/// Turns a tube's cross-section to look `along`: upright, unless that would wring the tube, as it does where
/// a hoop passes the vertical.
Quat NextSection(Quat previous, Vec3 along) {
    constexpr float kMostTwist = 20;
    const Quat upright = LookRotation(along);
    // The smallest turn that takes the last section's direction to this one, which adds no twist
    // of its own.
    const Quat carried = Quat(previous * kForward, upright * kForward) * previous;
    return AngleBetween(upright, carried) < kMostTwist ? upright : carried;
}

}  // namespace

Shape Shape::At(Vec3 offset) const {
    Shape moved = *this;
    for (Vec3& corner : moved.corners) corner += offset;
    return moved;
}

Shape Shape::Turned(Quat rotation) const {
    Shape turned = *this;
    for (Vec3& corner : turned.corners) corner = rotation * corner;
    return turned;
}

Shape Shape::Scaled(Vec3 factors) const {
    Shape scaled = *this;
    for (Vec3& corner : scaled.corners) corner *= factors;
    // An odd number of negative factors mirrors the shape, and reversing the list then turns each
    // triangle to face outward again. Two negatives only make a half turn.
    if (factors.x * factors.y * factors.z < 0) std::ranges::reverse(scaled.corners);
    return scaled;
}

Shape Box(float width, float height, float depth, float bevel) {
    const Vec3 half = Vec3(width, height, depth) * 0.5f;
    bevel = std::min({bevel, half.x, half.y, half.z});
    // The corner with those signs, as it lies on the face across `axis`.
    const auto corner = [&](Vec3 signs, int axis) {
        // For a box 2 wide with a bevel of 0.1, the point on the x face has x = 1, while its y and
        // z stop 0.1 short of theirs. Each corner of the box thus has three points.
        Vec3 point = signs * (half - bevel);
        point[axis] += signs[axis] * bevel;
        return point;
    };
    Shape box;
    const glm::mat3 axes(1);
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        for (const Vec3 n : {axes[a], -axes[a]}) {
            const Vec3 u = axes[b], v = axes[(a + 2) % 3];
            AddFacing(
                box, n,
                {corner(n + u + v, a), corner(n + u - v, a), corner(n - u - v, a), corner(n - u + v, a)});
            // Each axis takes only the edges between its faces and those of the next axis, so the
            // 12 edges come up once each.
            for (const Vec3 edge : {n + u, n - u}) {
                AddFacing(
                    box, edge,
                    {corner(edge + v, a), corner(edge - v, a), corner(edge - v, b), corner(edge + v, b)});
                // The first axis alone meets all 8 corners, so the others must not add them again.
                if (a != 0) continue;
                for (const Vec3 tip : {edge + v, edge - v})
                    AddFacing(box, tip, {corner(tip, 0), corner(tip, 1), corner(tip, 2)});
            }
        }
    }
    return box.At(0, half.y, 0);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float fromDegrees, float toDegrees) {
    const auto point = [&](Vec2 p, int side) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(side) / sides));
        return Vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
    };
    Shape shape;
    // The profile has to run with the solid on its left, so up the outside, for the faces to look
    // outward.
    for (std::size_t i = 1; i < profile.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            const Vec2 low = profile[i - 1], high = profile[i];
            AddFace(shape,
                    {point(low, side), point(low, side + 1), point(high, side + 1), point(high, side)});
        }
    }
    return shape;
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    // Starting and ending on the axis closes both ends. Only the top rim is bevelled.
    return Lathe({{0, 0}, {radius, 0}, {radius, height - bevel}, {radius - bevel, height}, {0, height}},
                 sides);
}

Shape Cone(float radius, float height, int sides, float topRadius) {
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides);
}

Shape Dome(float radius, int sides) {
    std::vector<Vec2> profile = Arc({0, 0}, radius, 90, 90, std::max(2, sides / 3));
    profile.insert(profile.begin(), Vec2(0));
    return Lathe(profile, sides);
}

Shape Ball(float radius, int sides) {
    return Lathe(Arc({0, 0}, radius, 0, 180, std::max(2, sides * 5 / 8)), sides);
}

Shape Lump(float radius, unsigned seed, float roughness) {
    Random random(seed);
    // Braces fix the order of the three draws, so that a seed's numbers always go to the same
    // axes.
    const Vec3 phase{random.Range(0, 6), random.Range(0, 6), random.Range(0, 6)};
    Shape lump = Ball(1, 7).Turned(Euler(phase * 60.0f));
    // A function of the position alone, so that triangles which share a corner keep sharing it.
    for (Vec3& corner : lump.corners) {
        const Vec3 waves = glm::sin(corner * 5.3f + phase);
        // The waves average between -1 and 1, so a roughness of 0.2 keeps corners between 0.8 and
        // 1.2 of the radius.
        corner *= radius * (1 + roughness * (waves.x + waves.y + waves.z) / 3);
    }
    return lump;
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return Lathe(Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), sides);
}

Shape Extrude(const std::vector<Vec2>& outline, float depth) {
    std::vector<Vec2> polygon = outline;
    float area = 0;
    // Comes to twice the signed area, negative for a clockwise outline. Triangulate and the walls
    // below rely on counter-clockwise.
    for (std::size_t i = 2; i < polygon.size(); ++i) area += Cross(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0) std::ranges::reverse(polygon);

    Shape shape;
    const float z = depth / 2;
    const std::vector<Vec2> cap = Triangulate(polygon);
    for (std::size_t i = 0; i < cap.size(); i += 3) {
        AddFace(shape, {Vec3(cap[i], z), Vec3(cap[i + 1], z), Vec3(cap[i + 2], z)});
        AddFace(shape, {Vec3(cap[i + 2], -z), Vec3(cap[i + 1], -z), Vec3(cap[i], -z)});
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        AddFace(shape, {Vec3(a, -z), Vec3(b, -z), Vec3(b, z), Vec3(a, z)});
    }
    return shape;
}

Shape Tile(float width, float depth) {
    const float x = width / 2, z = depth / 2;
    Shape tile;
    AddFacing(tile, kUp, {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}});
    return tile;
}

// Running from the rim inward makes the disc face up; the other way it would face down.
Shape Disc(float radius, int sides, float holeRadius) { return Lathe({{radius, 0}, {holeRadius, 0}}, sides); }

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Tube(const std::vector<Vec3>& points, float radius, int sides, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed tube wraps, so that -1 is the last point. An open one repeats its end points, so
    // the direction there comes from the single segment.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<std::vector<Vec3>> rings(count);
    Quat frame = kNoRotation;
    for (int i = 0; i < count; ++i) {
        const Vec3 along = at(i + 1) - at(i - 1);
        frame = i == 0 ? LookRotation(along) : NextSection(frame, along);
        // Half a step of offset puts a flat side at the bottom: with 4 sides the corners start at
        // 45 degrees.
        for (const Vec2 p : Arc({0, 0}, radius, 180.0f / sides, 360, sides))
            rings[i].push_back(at(i) + frame * Vec3(p, 0));
    }
    Shape tube;
    // Pass 0 joins the last ring to the first, which only a closed tube needs.
    for (int i = closed ? 0 : 1; i < count; ++i) {
        const auto &a = rings[(i + count - 1) % count], &b = rings[i];
        for (int side = 0; side < sides; ++side) AddFace(tube, {a[side], a[side + 1], b[side + 1], b[side]});
    }
    if (!closed) {
        // The ends face opposite ways though their rings run alike, so AddFacing picks the order.
        AddFacing(tube, at(0) - at(1), rings.front());
        AddFacing(tube, at(count - 1) - at(count - 2), rings.back());
    }
    return tube;
}

}  // namespace fairgrove
