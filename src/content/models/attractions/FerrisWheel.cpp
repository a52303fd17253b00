/*
 * Builds the stand, the wheel and the gondolas as separate models, so that the wheel can turn
 * while its gondolas keep hanging upright. One eighth of the wheel is drawn lying flat, repeated
 * in a ring about Y and then stood on edge. Whole joins the parts at rest, laying out what turns
 * around the origin and moving it to the hub in one step. Wreck bends the same parts out of place
 * and leaves fitting them to Ruin.
 */
#include "content/models/attractions/FerrisWheel.h"

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::ferris {
namespace {

using namespace palette;
using namespace trim;

constexpr float kRadius = 3.15f;
constexpr float kOverhang = 0.95f;  ///< From the wheel's plane to the middle of a gondola.
constexpr float kSectorDegrees = 360.0f / kGondolas;

/// Stands a model that was drawn flat, with its face up, on edge with its face to the front.
Model Upright(const Model& flat) { return flat.Turned(-90, 0, 0); }

// The profile ends on its first point, which closes the cross-section of the rim. Three facets to
// a sector make 24 around the wheel.
Shape Band(float radius, float halfWidth, float halfDepth) {
    const float in = radius - halfWidth, out = radius + halfWidth;
    return Lathe({{in, -halfDepth}, {out, -halfDepth}, {out, halfDepth}, {in, halfDepth}, {in, -halfDepth}},
                 3, 0, kSectorDegrees);
}

/// One spoke with its share of the rims, lying flat.
Model Sector(const Livery& look) {
    const Vec3 tip = kForward * kRadius;
    // The fork lies on the inner rim at 22.5 degrees, halfway between two spokes. Its second rod
    // ends at the tip of the next spoke, so neighbouring sectors join up once they stand in a
    // ring.
    const Vec3 fork = Euler(0, kSectorDegrees / 2, 0) * kForward * 1.8f;
    return Model()
        .Add(Band(kRadius, 0.13f, 0.2f), look.frame)
        .Add(Band(1.8f, 0.09f, 0.1f), look.accent)
        .Add(Rod(Vec3(0), tip, 0.1f, 4), cream)
        .Add(Rod(fork, tip, 0.06f, 4), cream)
        .Add(Rod(fork, Euler(0, kSectorDegrees, 0) * tip, 0.06f, 4), cream)
        .Add(Cylinder(0.24f, 0.55f, 6).At(tip - kUp * 0.24f), look.accent);
}

// The legs meet behind the wheel, clear of the gondolas in front. The hub's rod is added after the
// mirroring because it lies on the middle plane, where it would be drawn twice.
Model Legs(const Livery& look) {
    const Vec3 axle = kHub + kForward * 0.55f;
    return LeftAndRight(Model()
                            .Add(Rod({2.5f, 0.1f, 0.95f}, axle, 0.22f), look.main)
                            .Add(Rod({1.1f, 0.1f, 2}, axle, 0.15f), look.main)
                            .Add(Box(0.9f, 0.55f, 0.8f, 0.1f).At(2.5f, 0, 0.95f), look.accent))
        .Add(Rod(kHub, kHub + kForward * 0.85f, 0.34f, 8), cream);
}

Model Booth(const Livery& look) {
    return Model()
        .Add(Box(1, 1.25f, 0.9f, 0.06f), cream)
        .Add(Box(1.06f, 0.5f, 0.96f, 0.06f), look.frame)
        .Add(Box(0.6f, 0.42f, 0.05f).At(0, 0.62f, -0.45f), sky.Darker(0.25f))
        .Add(Striped({{0.5f, 1.2f}, {0.85f, 1.2f}, {0, 1.85f}}, 4, look.main, cream));
}

}  // namespace

Model Stand(const Livery& look) {
    Model stand =
        Deck({7.9f, 4.9f}, path, look.frame).Add(Legs(look)).Add(Booth(look).At(3.1f, kDeckHeight, -1.75f));
    // For i = -1 the remainder is -1, which still counts as true, so the colours alternate across
    // the middle.
    for (int i = -2; i <= 2; ++i)
        stand.Add(Box(0.6f, 0.36f, 0.8f).At(0.6f * i, 0, -1.9f), i % 2 ? cream : look.main);
    if (look.level >= 1)
        stand.Add(Flag(2, look.accent).At(-3.55f, 0.2f, -2.1f))
            .Add(Flag(0.7f, look.accent).At(3.1f, 2, -1.75f));
    if (look.level >= 3) stand.Add(LeftAndRight(Lantern(1.1f, look.main).At(1.9f, kDeckHeight, -2.05f)));
    return stand;
}

Model Wheel(const Livery& look) { return Upright(Model().AddRing(Sector(look), kGondolas)); }

Model WheelTrimmings(const Livery& look) {
    const Quat between = Euler(0, kSectorDegrees / 2, 0);
    Model sector;
    if (look.level >= 1)
        sector.Add(Cone(0.42f, 0.95f, 4).Scaled(1, 1, 0.2f).Turned(90, 0, 0).At(0, 0, 0.8f).Turned(between),
                   look.main);
    if (look.level >= 2) {
        // Bearing 0 belongs to the gondola's mount. With the next mount at 45, everything on the
        // rim is 15 degrees apart.
        for (const float bearing : {15.0f, 30.0f})
            sector.Add(Bulb({0, 0.24f, kRadius}, 0.15f).Turned(0, bearing, 0));
        sector.Add(Bulb({0, 0.15f, 1.8f}, 0.15f));
    }
    // The quarter turn cancels the one in Upright, so the emblem ends up facing the front with its
    // top pointing outward.
    if (look.level >= 3)
        sector.Add(Emblem(look, look.accent)
                       .Scaled(0.38f)
                       .Turned(90, 0, 0)
                       .At(0, 0, kRadius + 0.42f)
                       .Turned(between));
    return Upright(Model().AddRing(sector, kGondolas)).Add(Medallion(look).Scaled(0.8f).At(0, 0, -0.25f));
}

Model Gondola(const Livery& look) {
    const std::vector<Vec2> bowl{{0, -1.38f}, {0.42f, -1.32f}, {0.66f, -1}, {0.68f, -0.78f}};
    // The stays meet 0.6 behind the origin. As the gondola hangs 0.95 in front of the wheel, that
    // puts the ball at -0.35, where it overlaps the end of the spoke's mount at -0.31.
    const Model stay = Model().Add(Rod({0.52f, -0.75f, 0.35f}, {0, 0, 0.6f}, 0.06f, 4), cream);
    return Striped(bowl, 5, look.main, cream)
        .Add(Lathe({{0.68f, -0.78f}, {0.74f, -0.72f}, {0.56f, -0.66f}}, 10), look.main)
        .Add(Lathe({{0.56f, -0.66f}, {0.5f, -0.95f}, {0, -0.95f}}, 10), look.accent)
        .Add(LeftAndRight(stay))
        .Add(Ball(0.14f, 5).At(0, 0, 0.6f), look.main);
}

Vec3 GondolaPlace(int gondola) {
    // Gondola 0 hangs at the bottom, on spoke 4. The first four form a cross, and the rest follow
    // in opposite pairs: 3 with 7, then 5 with 1. The index must be from 0 to 7.
    constexpr std::array kSpokes{4, 2, 0, 6, 3, 7, 5, 1};
    return Euler(0, 0, kSectorDegrees * kSpokes[gondola]) * Vec3(0, kRadius, -kOverhang);
}

Model Whole(const Livery& look) {
    Model turning = Wheel(look).Add(WheelTrimmings(look));
    for (int i = 0; i < kGondolas; ++i) turning.Add(Gondola(look).At(GondolaPlace(i)));
    return Stand(look).Add(turning.At(kHub));
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    Model broken;
    for (const int spoke : {0, 1, 2, 3, 6, 7}) broken.Add(Sector(look).Turned(0, kSectorDegrees * spoke, 0));
    const Model wheel = Upright(broken).Add(Medallion(look).At(0, 0, -0.3f));
    const Model gondola = Gondola(look).At(0, 1.3f, 0).Scaled(1.25f);
    return {Ruin({-2.7f, -1.2f}, gondola.Turned(-16, 20, 24), look.main),
            Ruin({0, -1.35f}, gondola.Turned(-30, -30, -35), look.accent),
            Ruin({2.7f, -1.2f}, Booth(look).Scaled(1.2f).Turned(4, 18, -13).At(0, -0.1f, 0), look.frame),
            Ruin({-1.3f, 1.2f}, wheel.Turned(22, -8, 20).At(0, 2.4f, 0), look.frame),
            Ruin({1.5f, 1.2f}, Legs(look).Turned(0, 14, -10).At(0, -0.3f, 0), look.main)};
}

}  // namespace fairgrove::ferris
