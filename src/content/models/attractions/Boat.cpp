/*
 * Builds the swinging ship: the frame over its pool, the hull that hangs from the pivot, its
 * seats, the assembled ride and the four pieces of its wreck. The hull and what is fixed to it are
 * modelled with the keel at height 0, and Ship then lowers them by kKeel so that the origin
 * becomes the axle. Whole hangs that ship at kPivot inside Frame, with the seats where SeatPlace
 * puts them. The livery's variant picks the figurehead, and its level only ever adds trimmings.
 */
#include "content/models/attractions/Boat.h"

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::boat {
namespace {

using namespace palette;
using namespace trim;

// 0.55 - 5.4 = -4.85, so a ship hung at kPivot clears the ground by 0.55 at rest.
constexpr float kKeel = 0.55f - kPivot.y;  ///< Below the pivot.
constexpr float kHalfLength = 2.85f;
constexpr float kHalfBeam = 1.2f;
constexpr float kGunwale = 1.15f;  ///< Above the keel, amidships.
constexpr Vec3 kFoot{3.35f, 0.2f, -1.95f};
constexpr Vec3 kApex{0, kPivot.y, -0.5f};

/// How far the hull curves up at `z`.
float Sheer(float z) { return 0.1f * z * z; }

/// One run of planking: a bowl's `profile`, drawn out and bent into a ship.
Shape Strake(const std::vector<Vec2>& profile, float from, float to) {
    // A profile radius of 1 becomes the half beam across and the half length along. The bend comes
    // after the scaling because Sheer works in final units: at z 2.85 it lifts a corner by 0.81.
    // Strakes that share a profile point are lifted alike there, which keeps their seams shut. A
    // full turn gets 20 segments and half a turn 10.
    Shape strake = Lathe(profile, RoundToInt((to - from) / 18), from, to).Scaled(kHalfBeam, 1, kHalfLength);
    for (Vec3& corner : strake.corners) corner.y += Sheer(corner.z);
    return strake;
}

/// The part between two bearings from the bow, on its keel.
Model Hull(const Livery& look, float from = 0, float to = 360) {
    // The profiles run up the outside, over the gunwale and down inside to a deck 0.62 above the
    // keel. Each starts on the point where the last one ended, so a shared point has to change in
    // both.
    return Model()
        .Add(Strake({{0, 0}, {0.7f, 0}, {0.98f, 0.22f}}, from, to), bark)
        .Add(Strake({{0.98f, 0.22f}, {1.06f, 0.45f}}, from, to), cream)
        .Add(Strake({{1.06f, 0.45f}, {1.08f, 0.7f}, {1, 1.08f}}, from, to), look.main)
        .Add(Strake({{1, 1.08f}, {1, kGunwale}, {0.92f, kGunwale}}, from, to), look.accent)
        .Add(Strake({{0.92f, kGunwale}, {0.84f, 0.62f}}, from, to), bark)
        .Add(Strake({{0.84f, 0.62f}, {0.45f, 0.62f}, {0, 0.62f}}, from, to), wood);
}

/// A dragon, a swan or a unicorn.
Model Head(const Livery& look, Color skin) {
    Model head;
    head.Add(Ball(0.4f, 8), skin).Add(Eyes(0.34f, 0.1f).At(0, 0.12f, 0.13f));
    // The swan gets a beak and leaves here; the snout, horn and crest below belong to the other
    // two.
    if (look.variant == 1)
        return head.Add(Cone(0.22f, 0.62f, 5).Turned(100, 0, 0).At(0, -0.04f, 0.26f), orange);
    head.Add(Box(0.46f, 0.34f, 0.62f, 0.1f).At(0, -0.24f, 0.42f), skin);
    if (look.variant == 2) head.Add(Cone(0.11f, 0.75f, 5).Turned(30, 0, 0).At(0, 0.28f, 0.16f), yellow);
    for (const float tilt : {-15.0f, -55.0f, -95.0f})
        head.Add(Cone(0.17f, 0.4f, 4).At(0, 0.3f, 0).Turned(tilt, 0, 0),
                 look.variant == 2 ? pink : look.accent);
    return head;
}

Color Skin(const Livery& look) { return look.variant == 0 ? pine : white; }

Model Figurehead(const Livery& look) {
    return Model()
        .Add(Tube({{0, 1.1f, 2.35f}, {0, 1.7f, 2.85f}, {0, 2.25f, 2.9f}, {0, 2.7f, 2.8f}}, 0.26f, 7),
             Skin(look))
        .Add(Head(look, Skin(look)).At(0, 2.85f, 2.85f));
}

Model Tail(const Livery& look) {
    Model tail;
    tail.Add(Tube({{0, 1.1f, -2.35f}, {0, 1.7f, -2.85f}, {0, 2.3f, -3}}, 0.22f, 7), Skin(look));
    // Each feather is lifted before it is tilted, so the three fan out from one root near the tip
    // of the tail.
    for (const float tilt : {-50.0f, -10.0f, 30.0f})
        tail.Add(Ball(0.2f, 6).Scaled(0.8f, 2.2f, 1).At(0, 0.38f, 0).Turned(tilt, 0, 0).At(0, 2.2f, -3),
                 look.accent);
    return tail;
}

Model Shields(const Livery& look) {
    Model side;
    for (int i = -2; i <= 2; ++i) {
        const float z = 0.8f * i;
        // Solves the hull's ellipse for x: at z 1.6 this gives 0.99, narrower than the 1.2
        // amidships. The 8 degrees a step below turn the shields to follow roughly the same curve.
        const float x = kHalfBeam * std::sqrt(1 - z * z / (kHalfLength * kHalfLength));
        const Model shield =
            Model().Add(Plate(0.25f, 0.12f, 8), i % 2 ? look.frame : cream).Add(Ball(0.12f, 4), look.accent);
        side.Add(shield.Turned(0, 90 - 8.0f * i, 0).At(x + 0.14f, 0.8f + Sheer(z), z));
    }
    return LeftAndRight(side);
}

/// Stands on the origin, facing -Z.
Model Sail(const Livery& look) {
    constexpr int kCloths = 5;
    const std::vector<Vec2> belly{{0.1f, 0}, {0.38f, 0.45f}, {0.36f, 1}, {0.06f, 1.5f}};
    Model sail;
    for (int i = 0; i < kCloths; ++i) {
        // Goes up the belly and back down 0.05 behind it, which closes the outline into a thin
        // cloth.
        std::vector<Vec2> outline = belly;
        for (auto point = belly.rbegin(); point != belly.rend(); ++point)
            outline.push_back(*point - Vec2(0.05f, 0));
        sail.Add(Extrude(outline, 0.46f).Turned(0, 90, 0).At(0.46f * (i - 2), 0.45f, 0),
                 i % 2 ? cream : look.main);
    }
    return sail.Add(Rod(Vec3(0), kUp * 2.1f, 0.09f), bark)
        .Add(Rod({-1.3f, 1.97f, -0.05f}, {1.3f, 1.97f, -0.05f}, 0.07f), bark)
        .Add(Flag(0.8f, look.accent).At(0, 2.05f, 0));
}

Model Trestle(const Livery& look) {
    const Vec3 brace = glm::mix(kFoot, kApex, 0.12f);
    Model leg;
    leg.Add(Rod(kFoot, kApex, 0.15f), look.frame)
        .Add(Rod(kFoot, brace, 0.22f), cream)
        .Add(Box(0.85f, 0.45f, 0.8f, 0.1f).At(Flat(kFoot)), look.accent);
    if (look.level >= 2) leg.Add(Bulbs(brace, glm::mix(kFoot, kApex, 0.85f), 6).At(0.08f, 0.14f, -0.16f));
    return LeftAndRight(leg);
}

Model Pool(const Livery& look) {
    Model pool = Deck({7.9f, 5.9f}, water, cream);
    const Shape wave = Extrude({{-0.55f, 0},
                                {0.5f, 0},
                                {0.2f, 0.2f},
                                {0.18f, 0.38f},
                                {0.38f, 0.48f},
                                {0.05f, 0.6f},
                                {-0.25f, 0.42f}},
                               0.16f);
    for (int i = -2; i <= 2; ++i)
        pool.Add(FrontAndBack(
            Model().Add(wave.At(1.0f * i, kDeckHeight, -2.4f), i % 2 ? white : blue.Lighter(0.25f))));
    if (look.level >= 1)
        pool.Add(
            Striped({{0.42f, 0}, {0.42f, 0.12f}, {0.32f, 0.18f}, {0.2f, 0.12f}, {0.2f, 0}}, 4, red, white)
                .At(1.7f, kDeckHeight, -1.75f));
    return pool;
}

}  // namespace

Model Frame(const Livery& look) {
    Model frame = Pool(look);
    frame.Add(FrontAndBack(Trestle(look)))
        .Add(Rod(kApex, kApex * Vec3(1, 1, -1), 0.24f, 8), cream)
        .Add(Medallion(look).Scaled(0.55f).Turned(15, 0, 0).At(kApex + Vec3(0, 0.1f, -0.25f)));
    if (look.level >= 1) frame.Add(LeftAndRight(Flag(3, look.main).At(3.65f, 0.2f, 2.65f)));
    if (look.level >= 3) {
        frame.Add(LeftAndRight(Garland({3.65f, 3, 2.65f}, {0, kPivot.y, 0.6f})
                                   .Add(Lantern(1.5f, look.main).At(3.65f, 0.2f, -2.7f))));
    }
    return frame;
}

Model Ship(const Livery& look) {
    Model ship = Hull(look).Add(Figurehead(look)).Add(Tail(look));
    if (look.level >= 1) ship.Add(Shields(look));
    // Parts added from here on are in the pivot's space, so the hull has to be lowered first. The
    // rods run from the axle to 1.2 above the keel. The sail stands on the axle facing +X, which
    // the quarter turn in Whole brings round to -Z.
    return ship.At(0, kKeel, 0)
        .Add(FrontAndBack(Model().Add(Rod(Vec3(0), {0, kKeel + 1.2f, 2.3f}, 0.1f), cream)))
        .Add(Sail(look).Scaled(0.85f + 0.08f * look.level).Turned(0, -90, 0).At(0, 0.1f, 0));
}

// Two seats share a row, the even one at +X, and seat must be 0 to 7. Seat 5 is in row 2 at z 1.3,
// so it goes to x -0.43 and y -4.85 + 0.98 + 0.17 = -3.70.
Vec3 SeatPlace(int seat) {
    constexpr std::array kRows{0.35f, -0.6f, 1.3f, -1.55f};
    const float z = kRows[seat / 2];
    return {seat % 2 ? -0.43f : 0.43f, kKeel + 0.98f + Sheer(z), z};
}

Model Seat() {
    return Model()
        .Add(Box(0.72f, 0.36f, 0.5f).At(0, -0.36f, 0), cream)
        .Add(Box(0.72f, 0.75f, 0.14f, 0.06f).At(0, -0.3f, -0.32f), yellow);
}

Model Whole(const Livery& look) {
    Model ship = Ship(look);
    for (int i = 0; i < kSeats; ++i) ship.Add(Seat().At(SeatPlace(i)));
    // Tilts the ship 12 degrees out of rest and turns its bow from +Z to +X, across the axle.
    return Frame(look).Add(ship.Turned(-12, 90, 0).At(kPivot));
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    const Model bow = Hull(look, -90, 90).Add(Figurehead(look));
    const Model stern = Hull(look, 90, 270).Add(Tail(look));
    const Model trestle = LeftAndRight(Model().Add(Rod({1.15f, 0, 0}, {0, 2.3f, 0}, 0.19f), look.frame))
                              .Add(Medallion(look).Scaled(0.6f).At(0, 2.2f, -0.25f));
    return {Ruin({1.7f, -1.4f}, bow.Turned(-14, 100, 10).At(0, -0.15f, 0), look.main),
            Ruin({-1.5f, -1.3f}, stern.Turned(16, 70, 12).At(0, -0.15f, 0), look.main),
            Ruin({2.1f, 1.5f}, Sail(look).Turned(12, 10, -18), look.main),
            Ruin({-1.7f, 1.5f}, trestle.Turned(16, -12, 12).At(0, -0.2f, 0), look.frame)};
}

}  // namespace fairgrove::boat
