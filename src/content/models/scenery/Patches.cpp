#include "content/models/scenery/Patches.h"

namespace fairgrove::scenery {
namespace {

/// Clockwise from north, seen from above.
Vec2 Bearing(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// Joins the origin to `count` clockwise points.
template <class RimPoint>
Shape Fan(int count, RimPoint rim) {
    Shape fan;
    for (int i = 0; i < count; ++i)
        fan.corners.insert(fan.corners.end(), {Vec3(0), rim(i), rim((i + 1) % count)});
    return fan;
}

}  // namespace

Shape RoundedTile(Vec2 size, float radius) {
    constexpr int kCornerPoints = 4;
    return Fan(4 * kCornerPoints, [=](int i) {
        const int corner = i / kCornerPoints;
        const Vec2 pivot = glm::sign(Bearing(90.0f * corner + 45)) * (size / 2.0f - radius);
        return OnGround(pivot +
                        radius * Bearing(90.0f * corner + 90.0f * (i % kCornerPoints) / (kCornerPoints - 1)));
    });
}

Vec3 BlobRim(Vec2 radii, unsigned seed, float degrees) {
    const float angle = glm::radians(degrees);
    const float swell =
        0.87f + 0.08f * std::sin(2 * angle + seed) + 0.05f * std::sin(3 * angle + 2.0f * seed);
    return OnGround(Bearing(degrees) * radii * swell);
}

Shape Blob(Vec2 radii, unsigned seed, int sides) {
    return Fan(sides, [=](int i) { return BlobRim(radii, seed, 360.0f * i / sides); });
}

Shape StarMark(float radius, int points) {
    return Fan(2 * points,
               [=](int i) { return OnGround(Bearing(180.0f * i / points) * (i % 2 ? radius / 2 : radius)); });
}

}  // namespace fairgrove::scenery
