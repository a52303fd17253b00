/*
 * Builds the balloon stand whole and as a wreck from the same basket, envelope and bunches of
 * balloons. Each part is made around its own origin, then set in place with kBasket and kMouth,
 * which the ropes also use to join the two. The livery gives the colours, and its level sets the
 * size and trimmings of the whole stand.
 */
#include "content/models/attractions/BalloonStall.h"

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::balloonStall {
namespace {

using namespace palette;
using namespace trim;

constexpr Vec3 kBasket{0, kDeckHeight, -0.5f};
constexpr Vec3 kMouth{0, 2.7f, 0.1f};  ///< Of the envelope.

/// With its mouth on the origin.
Model Envelope(const Livery& look) {
    return Striped({{0.45f, 0}, {1.05f, 0.65f}, {1.36f, 1.3f}, {1.3f, 1.9f}, {0.85f, 2.42f}, {0, 2.62f}}, 6,
                   look.main, cream)
        .Add(Cone(0.42f, 0.3f, 12, 0.56f).At(0, -0.2f, 0), look.frame)
        .Add(Dome(0.36f, 6).Scaled(1, 0.5f, 1).At(0, 2.54f, 0), look.accent);
}

Model Basket(const Livery& look) {
    Model basket;
    // Tiers are 0.27 high but only 0.25 apart, so they overlap and leave no gaps. Each is 0.08
    // wider than the one below.
    for (int i = 0; i < 3; ++i)
        basket.Add(Box(2.1f + 0.08f * i, 0.27f, 1.6f + 0.08f * i, 0.07f).At(0, 0.25f * i, 0),
                   i % 2 ? wood.Lighter(0.3f) : wood);
    return basket.Add(Box(2.45f, 0.18f, 1.95f, 0.07f).At(0, 0.75f, 0), look.frame)
        .Add(Tile(1.9f, 1.3f).At(0, 0.935f, 0.08f), bark)
        .Add(Medallion(look).Scaled(0.4f).At(0, 0.42f, -0.95f));
}

/// Blown up and waiting in the basket.
Model Stock() {
    Model stock;
    // Fills rows of three: i = 4 lands at x 0 and z 0.35. The division must stay in whole numbers,
    // and since i is unsigned, the offset is taken off only after the multiplication by a float.
    for (std::size_t i = 0; i < fun.size(); ++i)
        stock.Add(Ball(0.31f, 7).At(0.6f * (i % 3) - 0.6f, 0, 0.55f * (i / 3) - 0.2f), fun[i]);
    return stock;
}

/// Tied to a gas bottle that stands on the origin.
Model Bunch(int count, std::size_t firstColor, Color bottle) {
    Model bunch;
    bunch.Add(Cylinder(0.22f, 0.75f, 8, 0.1f), bottle).Add(Cylinder(0.08f, 0.9f, 5), yellow);
    for (int i = 0; i < count; ++i) {
        // Steps of 137 degrees keep the balloons from lining up above one another. Each is also
        // 0.22 higher and 0.03 closer in, so the second is at height 1.92 and 0.39 from the
        // middle.
        const Vec3 center = Euler(0, 137.0f * i, 0) * Vec3(0, 1.7f + 0.22f * i, 0.42f - 0.03f * i);
        bunch.Add(Rod(kUp * 0.85f, center, 0.015f, 3), cream)
            .Add(Ball(0.3f, 7).Scaled(1, 1.2f, 1).At(center), fun[(firstColor + i) % fun.size()]);
    }
    return bunch;
}

}  // namespace

Model Whole(const Livery& look) {
    const Model rope =
        Model()
            .Add(Rod(kBasket + Vec3(1.05f, 0.9f, -0.8f), kMouth + Vec3(0.35f, 0, -0.2f), 0.04f, 4), cream)
            .Add(Rod(kBasket + Vec3(1.05f, 0.9f, 0.8f), kMouth + Vec3(0.35f, 0, 0.2f), 0.04f, 4), cream);
    // Levels 0, 1 and 2 give 2, 4 and 6 balloons on one side and one more on the other.
    const int balloons = 2 + 2 * look.level;
    Model stall = Deck({4.9f, 3.5f}, sky, cream).At(0, 0, 0.2f);
    // One rope pair is built and mirrored. The stock's centres are 1 above the basket's base,
    // barely over the counter, so about half of each ball shows.
    stall.Add(Basket(look).At(kBasket))
        .Add(LeftAndRight(rope))
        .Add(Stock().At(kBasket + kUp))
        .Add(Envelope(look).Scaled(0.9f + 0.08f * look.level).At(kMouth))
        .Add(Bunch(balloons + 1, 0, look.frame).At(1.85f, kDeckHeight, -0.8f))
        .Add(Bunch(balloons, 3, look.main).At(-1.85f, kDeckHeight, -0.8f));
    // The foot of the pole is inside the envelope's cap, so it does not hover.
    if (look.level >= 1) stall.Add(Flag(0.8f, look.frame).At(kMouth + kUp * 2.6f));
    // At level 2 the envelope is scaled by 1.06, which puts its widest ring at radius 1.44 and
    // height 1.38. The bulbs sit just outside it, so they must follow any change of that scale.
    if (look.level >= 2) stall.Add(Model().AddRing(Bulb({0, 1.42f, 1.47f}), 12).At(kMouth));
    return stall;
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    // The envelope is laid over before it is squashed, so the 0.6 flattens it towards the ground
    // rather than along its own length.
    return {Ruin({-1.25f, -0.7f}, Basket(look).Turned(-16, 18, 20).At(0, -0.1f, 0), look.frame),
            Ruin({1.65f, -1.1f}, Bunch(2, 0, look.frame).Turned(0, 0, -14), look.accent),
            Ruin({1.25f, 0.85f}, Envelope(look).Turned(0, 0, -65).Scaled({1, 0.6f, 0.85f}).At(0, 0.25f, 0),
                 look.main)};
}

}  // namespace fairgrove::balloonStall
