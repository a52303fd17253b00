/*
 * Assembles the models of the ticket counter from simple coloured shapes. Small helpers build
 * pieces such as the striped body, the ticket and the ropes, and the public functions place them
 * with offsets worked out largely from the sizes in the header. Boxes and cylinders stand on their
 * base, so the height given to `At` is that of their underside, while tickets and balls are placed
 * by their middle.
 */
#include "content/models/CounterModels.h"

#include "content/models/Palette.h"

namespace fairgrove::counter {
namespace {

using namespace palette;

/// `profile` spun round in `pairs` of stripes.
Model Striped(const std::vector<Vec2>& profile, Color stripe, int pairs) {
    // With 6 pairs a slice is 30 degrees: one coloured and one cream slice cover 60, and 6 copies
    // close the circle.
    const float slice = 180.0f / pairs;
    return Model().AddRing(
        Model().Add(Lathe(profile, 1, 0, slice), stripe).Add(Lathe(profile, 1, slice, 2 * slice), cream),
        pairs);
}

Shape Star(float radius, float depth) {
    std::vector<Vec2> outline;
    // Ten points, 36 degrees apart, alternate between `radius` and 0.48 of it, which makes five
    // tips. The first one points straight up.
    for (int i = 0; i < 10; ++i)
        outline.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) *
                          (i % 2 ? radius * 0.48f : radius));
    return Extrude(outline, depth);
}

/// One metre wide, upright and centred.
Model Ticket(Color color) {
    const Shape card = Extrude({{-0.5f, -0.28f},
                                {0.5f, -0.28f},
                                {0.5f, -0.1f},
                                {0.41f, 0},
                                {0.5f, 0.1f},
                                {0.5f, 0.28f},
                                {-0.5f, 0.28f},
                                {-0.5f, 0.1f},
                                {-0.41f, 0},
                                {-0.5f, -0.1f}},
                               0.08f);
    return Model().Add(card, color).Add(Star(0.2f, 0.12f), cream);
}

Model Till() {
    return Model()
        .Add(Box(0.52f, 0.22f, 0.44f, 0.04f), teal)
        .Add(Box(0.44f, 0.26f, 0.14f, 0.03f).At(0, 0.2f, -0.12f), teal.Darker(0.15f))
        .AddGlowing(Box(0.3f, 0.12f, 0.02f).At(0, 0.28f, -0.2f), lampGlow);
}

/// A knee-high rope between posts, running from the origin to -Z.
Model Ropes(float length, Color color) {
    constexpr int kSpans = 3;
    const float span = length / kSpans;
    const Model post =
        Model().Add(Cone(0.11f, 0.62f, 5, 0.04f), yellow).Add(Ball(0.1f, 5).At(0, 0.68f, 0), yellow);
    const Shape rope =
        Tube({{0, 0.58f, 0}, {0, 0.42f, -span / 3}, {0, 0.42f, -2 * span / 3}, {0, 0.58f, -span}}, 0.04f, 4);
    // The first post is in place before the loop, so each turn adds one rope and the post at its
    // far end. A length of 3 puts posts at 0, -1, -2 and -3.
    Model ropes = post;
    for (int i = 0; i < kSpans; ++i)
        ropes.Add(rope.At(0, 0, -span * i), color).Add(post.At(0, 0, -span * (i + 1)));
    return ropes;
}

}  // namespace

Model Desk() {
    constexpr int kSlats = 7;
    constexpr float kHeight = 0.8f, kSlat = (kDeskSize.x - 0.2f) / kSlats;
    Model desk;
    // The slats are 0.3 wide, centred from -0.9 to 0.9. Their odd number puts one in the middle
    // and red at both edges.
    for (int i = 0; i < kSlats; ++i)
        desk.Add(Box(kSlat, kHeight, kDeskSize.y - 0.2f).At((i - kSlats / 2) * kSlat, 0, 0),
                 i % 2 ? cream : red);
    return desk.Add(Box(kDeskSize.x, 0.14f, kDeskSize.y, 0.04f).At(0, kHeight, 0), yellow)
        .Add(Box(kDeskSize.x, 0.14f, kDeskSize.y, 0.03f), ink.Lighter(0.2f))
        .Add(Ticket(blue).Turned(12, 0, 0).At(0, 0.45f, -kDeskSize.y / 2))
        .Add(Till().At(0.72f, kHeight + 0.14f, 0))
        .Add(Ticket(red).Scaled(0.55f).Turned(90, -15, 0).At(-0.68f, kHeight + 0.17f, 0));
}

Model Kiosk(Color stripe) {
    constexpr float kWall = kKioskRadius - 0.1f, kSill = 0.95f, kEaves = 2.25f, kRoof = kKioskRoof,
                    kTip = 3.45f;
    // The striped wall stops at the sill. Above it the narrower sky-coloured cylinder shows
    // between six posts, up to the eaves.
    return Striped({{kWall, 0}, {kWall, kSill}}, stripe, 6)
        .Add(Cylinder(kKioskRadius, 0.16f, 12), ink.Lighter(0.2f))
        .Add(Cylinder(kKioskRadius + 0.03f, 0.12f, 12).At(0, kSill, 0), yellow)
        .Add(Cylinder(kWall - 0.12f, kEaves, 12), sky)
        .AddRing(Model().Add(Box(0.13f, kEaves, 0.13f).At(0, 0, kWall - 0.1f), cream).Turned(0, 30, 0), 6)
        .Add(Striped(
            {{0, kEaves}, {kRoof, kEaves - 0.2f}, {kRoof, kEaves}, {0.45f, kEaves + 0.55f}, {0, kTip}},
            stripe, 6))
        .Add(Ball(0.14f, 6).At(0, kTip, 0), yellow)
        .Add(Cylinder(0.03f, 0.7f, 4).At(0, kTip, 0), cream)
        .Add(Extrude({{0, 0.3f}, {0.62f, 0.5f}, {0, 0.7f}}, 0.04f).At(0, kTip, 0), yellow);
}

Model Gateway(Color color, float carpetLength) {
    constexpr float kRadius = kLaneWidth / 2 + 0.1f, kSpring = 1.9f;
    constexpr int kSegments = 8;
    const auto onArch = [](int i) {
        return Vec3(std::cos(i * kPi / kSegments) * kRadius,
                    kSpring + std::sin(i * kPi / kSegments) * kRadius, 0);
    };
    Model gateway;
    std::vector<Vec3> bow{{kRadius, 0, 0}};
    // Nine points, from (1, 1.9) over the top at (0, 2.9) to (-1, 1.9). The bow gets its two feet
    // at y 0 outside the loop, so the legs carry no bulbs. Each bulb sits forward by the tube's
    // radius, or it would be buried in the arch.
    for (int i = 0; i <= kSegments; ++i) {
        bow.push_back(onArch(i));
        gateway.AddGlowing(Ball(0.08f, 4).At(onArch(i) - 0.14f * kForward), lampGlow);
    }
    bow.push_back({-kRadius, 0, 0});
    for (const float side : {-1.0f, 1.0f})
        gateway.Add(Ropes(RopeLength(carpetLength), color).At(side * kRopeSide, 0, kRopeStart));
    // The carpet ends `carpetLength` in front of the arch and 0.8 behind it: a length of 4 gives a
    // tile 4.8 long, centred at -1.6, from 0.8 to -4. The ropes then end at -3.9.
    return gateway.Add(Tube(bow, 0.14f), color)
        .Add(Ticket(yellow).Scaled(1.15f).Turned(25, 0, 0).At(0, kSpring + kRadius + 0.25f, -0.2f))
        .Add(Tile(1.3f, carpetLength + 0.8f).At(0, 0.056f, 0.4f - carpetLength / 2), color.Lighter(0.35f));
}

Model TurnstileArm() {
    constexpr int kBands = 5;
    constexpr float kBand = (kLaneWidth - 0.45f) / kBands;
    Model arm;
    // Bands of 0.27 take the arm to -1.35, which leaves 0.45 of the lane's 1.8 free.
    for (int i = 0; i < kBands; ++i)
        arm.Add(Box(kBand, 0.16f, 0.1f).At(-kBand * (i + 0.5f), 0.62f, 0), i % 2 ? white : red);
    return arm.Add(Cylinder(0.13f, 0.85f, 6), steel).Add(Ball(0.15f, 6).At(0, 0.9f, 0), yellow);
}

Model GateLock() {
    const Model padlock = Model()
                              .Add(Box(0.72f, 0.58f, 0.22f, 0.07f), yellow)
                              .Add(Torus(0.22f, 0.065f, 10, 5).Turned(90, 0, 0).At(0, 0.62f, 0), steel)
                              .Add(Ball(0.09f, 6).At(0, 0.34f, -0.08f), ink)
                              .Add(Box(0.07f, 0.2f, 0.05f).At(0, 0.12f, -0.1f), ink);
    Model barrier = padlock.Turned(18, 0, 0).At(0, 0.55f, -0.28f);
    // The slant also sets the depth: 24 / 600 moves each plank by 0.04, half its thickness, so the
    // crossed planks touch without cutting into each other.
    for (const float slant : {-24.0f, 24.0f})
        barrier.Add(Box(kLaneWidth + 0.2f, 0.26f, 0.08f).Turned(0, 0, slant).At(0, 0.7f, slant / 600), wood);
    return barrier;
}

}  // namespace fairgrove::counter
