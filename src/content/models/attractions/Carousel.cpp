/*
 * Builds the merry-go-round as a base, a turntable over it and separate horses that HorsePlace
 * sets round the ring. The constants give heights above the ground: Turntable lifts the column to
 * kFloor and the canopy to kEaves, and Horse sizes its pole from the same eaves. Whole puts these
 * parts together, while Wreck reuses the canopy, a shorter column and three steeds.
 */
#include "content/models/attractions/Carousel.h"

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::carousel {
namespace {

using namespace palette;
using namespace trim;

constexpr float kFloor = 0.45f;
constexpr float kEaves = 4.8f;
constexpr float kCanopyRadius = 2.8f;
constexpr float kRingRadius = 2.7f;
constexpr float kHorseHeight = 1.4f;
// Must be even: it is halved for the stripes, and the scallops alternate two colours round a
// closed ring.
constexpr int kPanels = 16;

/// With its eaves at height 0.
Model Canopy(const Livery& look) {
    Model canopy =
        Striped({{kCanopyRadius, 0.22f}, {1.7f, 0.7f}, {0.7f, 1.3f}, {0, 2}}, kPanels / 2, look.main, cream);
    canopy.Add(Lathe({{0, 0},
                      {kCanopyRadius + 0.08f, 0},
                      {kCanopyRadius + 0.08f, 0.26f},
                      {kCanopyRadius - 0.15f, 0.28f}},
                     kPanels),
               look.accent);
    for (int i = 0; i < kPanels; ++i) {
        // Sixteen panels are 22.5 degrees each, so the half step puts scallops at 11.25, 33.75 and
        // so on. At radius 2.77 such a panel is 1.08 wide, the size passed to Scallop.
        const Shape scallop = Scallop(1.08f).Scaled(1, 0.5f, 1).At(0, 0, kCanopyRadius - 0.03f);
        canopy.Add(scallop.Turned(0, 360.0f * (i + 0.5f) / kPanels, 0), i % 2 ? cream : look.main);
    }
    if (look.level >= 1)
        canopy.AddRing(Flag(0.95f, look.frame).Scaled(0.8f).At(0, 0.25f, kCanopyRadius - 0.1f), 8);
    if (look.level >= 2) canopy.AddRing(Bulb({0, 0.14f, kCanopyRadius + 0.14f}, 0.13f), kPanels);
    if (look.level >= 3)
        canopy.Add(Striped({{0.8f, 1.1f}, {0.8f, 1.7f}}, 6, look.accent, cream))
            .Add(Striped({{0.8f, 1.7f}, {1.2f, 1.65f}, {0, 2.4f}}, 6, look.frame, cream));
    const float peak = look.level >= 3 ? 2.4f : 2;
    return canopy.Add(Ball(0.22f, 6).At(0, peak - 0.05f, 0), look.accent)
        .Add(Emblem(look, look.accent).Scaled(0.5f).At(0, peak + 0.5f, 0));
}

Model Column(const Livery& look, float height) {
    return Striped({{0.62f, 0}, {0.62f, height}, {0, height}}, 5, look.main, cream)
        .Add(Cylinder(0.9f, 0.55f, 10, 0.15f), look.accent)
        .Add(Cylinder(0.72f, 0.2f, 10).At(0, 1.7f, 0), look.accent);
}

Model Steed(int horse) {
    const Color coat = horse % 2 ? yellow.Lighter(0.55f) : white;
    const Color mane = std::array{pink, orange, purple, blue}[horse % 4];
    // Holds an ear as well as two legs, since LeftAndRight doubles them together.
    const Model legs =
        Model()
            .Add(Tube({{0.17f, -0.1f, 0.32f}, {0.17f, -0.25f, 0.68f}, {0.17f, -0.55f, 0.62f}}, 0.1f, 4), coat)
            .Add(Tube({{0.17f, -0.1f, -0.35f}, {0.17f, -0.45f, -0.45f}, {0.17f, -0.62f, -0.72f}}, 0.11f, 4),
                 coat)
            .Add(Cone(0.08f, 0.2f, 3).At(0.11f, 0.84f, 0.62f), coat);
    return Model()
        .Add(Ball(0.33f, 7).Scaled(1, 2, 1).Turned(90, 0, 0), coat)
        .Add(Rod({0, 0.05f, 0.38f}, {0, 0.7f, 0.66f}, 0.19f, 5), coat)
        .Add(Box(0.32f, 0.32f, 0.62f, 0.09f).Turned(25, 0, 0).At(0, 0.52f, 0.76f), coat)
        .Add(Eyes(0.16f, 0.06f).At(0, 0.74f, 0.8f))
        .Add(Rod({0, 0.28f, 0.28f}, {0, 0.9f, 0.54f}, 0.12f, 4), mane)
        .Add(Tube({{0, 0.1f, -0.55f}, {0, 0.2f, -0.82f}, {0, -0.25f, -0.98f}}, 0.11f, 4), mane)
        .Add(Box(0.68f, 0.36f, 0.46f, 0.12f).At(0, 0, -0.14f), mane)
        .Add(LeftAndRight(legs));
}

Model Pole(float from, float to) {
    return Model().Add(Rod({0, from, 0.33f}, {0, to, 0.33f}, 0.05f, 4), yellow);
}

}  // namespace

Model Base(const Livery& look) {
    Model base;
    base.Add(Cylinder(3.95f, 0.2f, 24, 0.06f), cream);
    // Twelve bulbs stand 30 degrees apart, and the 15 sets them half a step round. Their radius of
    // 3.78 lies between the turntable's rim at 3.6 and the edge of the base at 3.95.
    if (look.level >= 2) base.AddRing(Bulb({0, 0.28f, 3.78f}).Turned(0, 15, 0), 12);
    return base;
}

Model Turntable(const Livery& look) {
    return Striped({{3.3f, kFloor}, {0, kFloor}}, kPanels / 2, look.frame, look.frame.Lighter(0.6f))
        .Add(Lathe({{3.6f, 0.2f}, {3.55f, kFloor}, {3.3f, kFloor}}, kPanels), look.accent)
        .Add(Column(look, kEaves - kFloor).At(0, kFloor, 0))
        .Add(Canopy(look).At(0, kEaves, 0));
}

// Scales the horse before the pole is added, so the pole keeps its true length. At height 1.4 it
// reaches from 0.25, below the floor at 0.45, to 4.96, above the eaves at 4.8. That leaves the
// horse room to rise 0.2 or sink 0.16 before an end comes into view.
Model Horse(int horse) { return Steed(horse).Scaled(1.15f).Add(Pole(-1.15f, kEaves - kHorseHeight + 0.16f)); }

// The horse must be 0 to 7. Facing 90 degrees less than the bearing is along the ring: horse 1 at
// bearing 90 stands at (2.7, 1.4, 0) and looks toward +Z.
Pose HorsePlace(int horse) {
    constexpr std::array kBearings{180, 90, 270, 0, 135, 315, 225, 45};
    const float bearing = static_cast<float>(kBearings[horse]);
    return {Euler(0, bearing, 0) * Vec3(0, kHorseHeight, kRingRadius), Euler(0, bearing - 90, 0)};
}

Model Whole(const Livery& look) {
    Model whole = Base(look).Add(Turntable(look));
    for (int i = 0; i < kHorses; ++i)
        whole.Add(Horse(i).Turned(HorsePlace(i).rotation).At(HorsePlace(i).position));
    return whole;
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    // Horse would bring a pole 4.71 long, so the steeds here get one of 2.3 before scaling.
    const auto fallen = [](int horse, Vec3 angles) {
        return Steed(horse).Add(Pole(-0.8f, 1.5f)).Turned(Euler(angles)).At(0, 0.6f, 0).Scaled(1.2f);
    };
    return {
        Ruin({-2.5f, -1.7f}, fallen(0, {-14, 100, 18}), look.frame),
        Ruin({0.1f, -2.6f}, fallen(1, {16, -80, -22}), look.accent),
        Ruin({2.6f, -0.9f}, fallen(2, {-22, -110, 10}), look.frame),
        Ruin({-1.6f, 1.4f}, Canopy(look).Scaled({1, 1.5f, 1}).Turned(-14, 0, 16).At(0, 1.1f, 0), look.main),
        Ruin({1.3f, 1.8f}, Column(look, 2.4f).Turned(6, 0, -14).At(0, -0.15f, 0), look.main)};
}

}  // namespace fairgrove::carousel
