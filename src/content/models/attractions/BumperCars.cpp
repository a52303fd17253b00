/*
 * Builds the rink and its cars and lays out the closed tracks that the cars follow. RouteOf draws
 * half a loop and lets Loop add the other half, and a car's parking place is the start of its own
 * track, which is where Whole sets it down. Rink joins the floor, the barriers and the marquee,
 * with more lights and flags as the livery's level rises. Wreck reuses Car, Marquee and Barrier at
 * other sizes.
 */
#include "content/models/attractions/BumperCars.h"

#include <algorithm>

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::bumper {
namespace {

using namespace palette;
using namespace trim;

constexpr Vec2 kHalfRink{3.75f, 3.25f};  ///< To the middle of the barrier.
constexpr float kPostHeight = 2.7f;

/// `half` and its turn through 180 degrees, beginning at knot `first`.
std::shared_ptr<const Spline> Loop(const std::vector<Vec2>& half, int first) {
    // The half must stop short of its own opposite point, as the turned copy begins there: the
    // edge starts at (0, -2.2) and its second half at (0, 2.2). Seven points thus give 14 knots,
    // and `first` must be below that number.
    std::vector<Spline::Knot> knots;
    for (const float side : {1.0f, -1.0f}) {
        for (const Vec2 point : half) knots.push_back({OnGround(point * side) + kUp * kDeckHeight});
    }
    std::rotate(knots.begin(), knots.begin() + first, knots.end());
    return std::make_shared<Spline>(std::move(knots));
}

Model Floor(const Livery& look) {
    constexpr int kColumns = 8, kRows = 7;
    constexpr float kTile = 0.92f;
    Model floor = Deck({7.9f, 6.9f}, look.frame.Mixed(ink, 0.6f), cream);
    for (int column = 0; column < kColumns; ++column) {
        // Starting odd columns one row later makes the chequers: column 0 fills rows 0, 2, 4 and
        // 6, column 1 rows 1, 3 and 5. The tiles sit 0.01 above the deck, since surfaces at one
        // height would flicker.
        for (int row = column % 2; row < kRows; row += 2) {
            const Vec3 place{kTile * (column - 3.5f), kDeckHeight + 0.01f, kTile * (row - 3)};
            floor.Add(Tile(kTile, kTile).At(place), look.frame.Mixed(ink, 0.4f));
        }
    }
    return floor.Add(
        Emblem(look, look.accent).Scaled({0.8f, 0.8f, 0.15f}).Turned(90, 0, 0).At(0, kDeckHeight, 0));
}

/// Padded blocks along X.
Model Barrier(const Livery& look, float length, int blocks) {
    // An odd number of blocks gives both ends the same colour. For a length of 6.5 in 9 blocks,
    // each is 0.72 long and the first is centred at -2.89.
    const float each = length / blocks;
    Model barrier;
    for (int i = 0; i < blocks; ++i)
        barrier.Add(Box(each, 0.42f, 0.34f).At(each * (i + 0.5f) - length / 2, 0.15f, 0),
                    i % 2 ? cream : look.main);
    return barrier;
}

/// The show front along the back of the rink.
Model Marquee(const Livery& look, float width) {
    const float half = width / 2;
    const std::vector<Vec2> crown{{-half, 0},       {half, 0},         {half, 0.45f},     {half / 2, 0.6f},
                                  {half / 4, 1.1f}, {-half / 4, 1.1f}, {-half / 2, 0.6f}, {-half, 0.45f}};
    const Shape bolt = Extrude(
        {{-0.5f, 0}, {0.05f, 0.24f}, {0.02f, 0.07f}, {0.5f, 0.1f}, {-0.1f, -0.2f}, {-0.06f, -0.02f}}, 0.3f);
    Model top = Awning(width, 0.8f, look.main);
    top.Add(Extrude(crown, 0.2f), look.frame)
        .Add(LeftAndRight(Model().Add(bolt.At(half * 0.5f, 0.3f, 0), look.accent)))
        .Add(Medallion(look).Scaled(0.72f).At(0, 0.85f, -0.2f));
    if (look.level >= 2)
        top.Add(LeftAndRight(Bulbs({half * 0.28f, 1.15f, 0}, {half * 0.5f, 0.7f, 0}, 3)
                                 .Add(Bulbs({half * 0.63f, 0.65f, 0}, {half * 0.9f, 0.57f, 0}, 3))));
    // Lifts everything so far to 2.4; the lanterns come after that, so they stand on the ground.
    // Places across the front go by `half`, so the crown fits the rink's 7.5 as well as the
    // wreck's 3.
    return top.At(0, kPostHeight - 0.3f, 0)
        .Add(LeftAndRight(Lantern(kPostHeight + 0.3f, look.frame).At(half, 0, 0)));
}

}  // namespace

Route RouteOf(int car) {
    const std::vector<Vec2> edge{{0, -2.2f},    {1.3f, -2.45f}, {2.6f, -2.1f}, {2.8f, -0.9f},
                                 {2.85f, 0.4f}, {2.75f, 1.9f},  {1.4f, 2.45f}};
    const std::vector<Vec2> middle{{1.25f, 0}, {0.85f, -0.65f}, {0, -0.7f}, {-0.85f, -0.65f}};
    // Edge cars start at knots 0, 7, 4 and 11 of 14 and the middle ones at 0 and 4 of 8, so each
    // has a partner half a loop away. The car must be 0 to 5.
    constexpr std::array kFirstKnots{0, 0, 7, 4, 4, 11};
    const bool inMiddle = car == 1 || car == 3;
    return {Loop(inMiddle ? middle : edge, kFirstKnots[car]), inMiddle ? 4 : 2};
}

Model Rink(const Livery& look) {
    // The y of kHalfRink is the rink's z. What follows builds the +X side, and LeftAndRight
    // supplies the other.
    const auto [x, z] = std::pair(kHalfRink.x, kHalfRink.y);
    Model side = Barrier(look, 2 * z, 9).Turned(0, 90, 0).At(x, 0, 0);
    side.Add(
        FrontAndBack(Model().Add(Cylinder(0.3f, 0.7f, 8, 0.08f).At(x - 0.05f, 0, z - 0.05f), look.accent)));
    if (look.level >= 1)
        side.Add(Lantern(kPostHeight - 0.6f, look.frame).At(x, 0, -z))
            .Add(Garland({x, kPostHeight - 0.7f, -z}, {x, kPostHeight, z}));
    if (look.level >= 2) side.Add(Bulbs({0.42f, 0.62f, -z}, {x - 0.8f, 0.62f, -z}, 4));
    if (look.level >= 3)
        side.Add(Flag(1.5f, look.accent).At(x * 0.55f, kPostHeight, z + 0.15f))
            .Add(Flag(1.2f, look.main).At(x * 0.8f, kPostHeight, z + 0.15f));
    return Floor(look)
        .Add(LeftAndRight(side))
        .Add(FrontAndBack(Barrier(look, 2 * x, 11).At(0, 0, z)))
        .Add(Marquee(look, 2 * x).At(0, 0, z));
}

Model Car(int car) {
    const Color paint = fun[car % fun.size()];
    // Each bowl starts on the point where the last one stopped, (0.5, 0.24) and then (0.38, 0.58),
    // so bumper, body and cockpit join without gaps.
    return Model()
        .Add(Lathe({{0.5f, 0.02f}, {0.58f, 0.13f}, {0.5f, 0.24f}}, 10).Scaled(1, 1, 1.15f), cream)
        .Add(Lathe({{0.5f, 0.24f}, {0.5f, 0.42f}, {0.38f, 0.58f}}, 10).Scaled(1, 1, 1.15f), paint)
        .Add(Lathe({{0.38f, 0.58f}, {0.3f, 0.4f}, {0, 0.4f}}, 10).Scaled(1, 1, 1.15f), paint.Darker(0.45f))
        .Add(Dome(0.34f, 8).Scaled(1.1f, 0.9f, 0.8f).At(0, 0.36f, 0.34f), paint)
        .Add(Box(0.62f, 0.5f, 0.16f, 0.07f).At(0, 0.38f, -0.44f), paint)
        .Add(LeftAndRight(Bulb({0.22f, 0.42f, 0.54f}, 0.09f)))
        .Add(Rod({0, 0.4f, -0.55f}, {0, 1.9f, -0.62f}, 0.03f, 3), steel)
        .Add(Extrude({{0, 0}, {0.42f, -0.14f}, {0, -0.28f}}, 0.03f).Turned(0, 90, 0).At(0, 1.9f, -0.62f),
             paint);
}

Model Whole(const Livery& look) {
    Model whole = Rink(look);
    for (int i = 0; i < kCars; ++i) {
        const Pose pose = RouteOf(i).track->At(0);
        whole.Add(Car(i).Scaled(1.25f).Turned(pose.rotation).At(pose.position));
    }
    return whole;
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    const Model corner = Barrier(look, 2.2f, 3)
                             .Turned(0, 0, 10)
                             .Add(Lantern(2, look.frame).Turned(0, 0, 16).At(0.9f, 0, 0.4f));
    return {Ruin({-2.6f, -1.9f}, Car(0).Scaled(1.4f).Turned(-10, 140, 16), red),
            Ruin({0, -2}, Car(1).Scaled(1.4f).Turned(14, 230, -12), yellow),
            Ruin({2.6f, -1.2f}, Car(2).Scaled(1.4f).Turned(-20, 190, 20), teal),
            Ruin({-1.7f, 1.4f}, Marquee(look, 3).Turned(8, -10, 10).At(0, -0.6f, 0), look.frame),
            Ruin({1.5f, 1.6f}, corner.Turned(0, 20, 0), look.main)};
}

}  // namespace fairgrove::bumper
