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

constexpr int kCornerPoints = 4;
constexpr int kRoundedRimPoints = 4 * kCornerPoints;

/// The `i`th of the clockwise points round the rim of a RoundedTile.
Vec3 RoundedRim(Vec2 size, float radius, int i) {
    const int corner = i / kCornerPoints;
    const Vec2 pivot = glm::sign(Bearing(90.0f * corner + 45)) * (size / 2.0f - radius);
    return OnGround(pivot +
                    radius * Bearing(90.0f * corner + 90.0f * (i % kCornerPoints) / (kCornerPoints - 1)));
}

}  // namespace

Shape RoundedTile(Vec2 size, float radius) {
    return Fan(kRoundedRimPoints, [=](int i) { return RoundedRim(size, radius, i); });
}

Shape RoundedFrame(Vec2 size, float radius, float width) {
    // The inner rim turns about the same pivots, so that the band is as wide all round.
    const auto outer = [=](int i) { return RoundedRim(size, radius, i % kRoundedRimPoints); };
    const auto inner = [=](int i) {
        return RoundedRim(size - 2 * width, radius - width, i % kRoundedRimPoints);
    };
    Shape frame;
    for (int i = 0; i < kRoundedRimPoints; ++i)
        frame.corners.insert(frame.corners.end(),
                             {inner(i), outer(i), outer(i + 1), inner(i), outer(i + 1), inner(i + 1)});
    return frame;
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
