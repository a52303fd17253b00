/*
 * Tests the flat shape of a rounded frame in two ways: sample points on either side of its borders
 * must be covered or left free, and each triangle must face upwards.
 */
#include <gtest/gtest.h>

#include "content/models/scenery/Patches.h"

namespace fairgrove::scenery {
namespace {

/// Whether a triangle of the flat `shape` lies over `point`, in map coordinates.
bool Covers(const Shape& shape, Vec2 point) {
    // Three corners in a row make a triangle; there is no index list.
    for (std::size_t i = 0; i < shape.corners.size(); i += 3) {
        const auto side = [&](std::size_t from, std::size_t to) {
            const Vec3 a = shape.corners[i + from], b = shape.corners[i + to];
            return ((b.x - a.x) * (point.y - a.z)) - ((b.z - a.z) * (point.x - a.x));
        };
        const float ab = side(0, 1), bc = side(1, 2), ca = side(2, 0);
        // Both windings count as covering, so this says nothing about which way a face is turned.
        // The test checks that separately.
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

TEST(Patches, ARoundedFrameIsTheBandOfItsTileWithinItsWidthOfTheEdge) {
    // 4 by 2 with corners of 0.8, a band 0.5 wide: the corners' pivots are at (+-1.2, +-0.2).
    const Shape frame = RoundedFrame({4, 2}, 0.8f, 0.5f);
    // Has length 1, so its factors below are distances from a corner's pivot. The band there runs
    // from 0.8 - 0.5 = 0.3 to 0.8, which puts 0.22 short of it, 0.55 inside and 0.9 beyond.
    const Vec2 diagonal = Vec2(1, 1) / std::sqrt(2.0f);
    const struct {
        const char* name;
        Vec2 point;
        bool covered;
    } points[] = {
        {"middle", {0, 0}, false},
        {"just short of the band, across", {1.4f, 0}, false},
        {"in the band, across", {1.6f, 0}, true},
        {"at the edge, across", {1.95f, 0}, true},
        {"beyond the edge, across", {2.05f, 0}, false},
        {"just short of the band, along", {0, 0.45f}, false},
        {"in the band, along", {0, 0.6f}, true},
        {"beyond the edge, along", {0, -1.05f}, false},
        {"short of the band, in a corner", Vec2(1.2f, 0.2f) + diagonal * 0.22f, false},
        {"in the band, in a corner", Vec2(-1.2f, 0.2f) + Vec2(-diagonal.x, diagonal.y) * 0.55f, true},
        {"beyond the rounding, in a corner", Vec2(1.2f, -0.2f) + Vec2(diagonal.x, -diagonal.y) * 0.9f, false},
    };
    for (const auto& [name, point, covered] : points) EXPECT_EQ(Covers(frame, point), covered) << name;
    for (std::size_t i = 0; i < frame.corners.size(); i += 3) {
        const Vec3 a = frame.corners[i], b = frame.corners[i + 1], c = frame.corners[i + 2];
        // The normal's y is positive when the corners run anticlockwise seen from above. A
        // triangle without area gives 0 and fails too.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "Face " << i / 3 << " is turned down";
    }
}

}  // namespace
}  // namespace fairgrove::scenery
