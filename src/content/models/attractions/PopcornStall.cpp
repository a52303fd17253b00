/*
 * Puts up a giant tub with a hatch let into its front and a cart beside it. Heap fills the tub,
 * the small carton and the wrecked tub alike, with different sizes. Parts are drawn around their
 * own origins and placed by Whole, which then lifts the stall onto the deck. A higher level brings
 * more kernels, a taller mound and further ornaments.
 */
#include "content/models/attractions/PopcornStall.h"

#include "content/models/Palette.h"
#include "content/models/attractions/Ruin.h"
#include "content/models/attractions/Trimmings.h"

namespace fairgrove::popcornStall {
namespace {

using namespace palette;
using namespace trim;

constexpr float kRim = 3.2f;

/// `count` kernels in a mound of that `radius`, from the middle outward.
Model Heap(int count, float radius, float height, float kernel) {
    const std::array colors{lampGlow, cream, yellow.Lighter(0.3f)};
    Model heap;
    for (int i = 0; i < count; ++i) {
        // The square root gives each kernel an equal share of the area, so they don't crowd in the
        // middle. Turning by 137.5 degrees, the golden angle, keeps them from lining up in rows.
        // The height falls evenly with i: of 16 kernels, number 4 lies at half the radius and
        // three quarters of the height.
        const float out = std::sqrt(static_cast<float>(i) / count);
        const Vec3 place = Euler(0, 137.5f * i, 0) * Vec3(0, height * (1 - out * out), radius * out);
        heap.Add(Ball(kernel, kernel > 0.3f ? 7 : 5).Turned(50.0f * i, 0, 70.0f * i).At(place),
                 colors[i % colors.size()]);
    }
    return heap;
}

// The rim has 16 facets, one to each of the 16 stripes below. The flat yellow cone closes the tub
// under the kernels, so no hole shows between them.
Model Tub(const Livery& look) {
    return Striped({{1.3f, 0}, {1.5f, kRim}}, 8, look.main, white)
        .Add(Lathe({{1.46f, kRim - 0.2f}, {1.6f, kRim - 0.15f}, {1.6f, kRim}, {1.4f, kRim}}, 16), look.main)
        .Add(Cone(1.42f, 0.3f, 8).At(0, kRim - 0.05f, 0), yellow);
}

// The box reaches from just in front of the opening's plane to well behind it. Whole sets it at
// -1.4, which buries its back in the round wall of the tub.
Model Hatch(const Livery& look) {
    return Model()
        .Add(Box(1.8f, 1.85f, 0.7f, 0.06f).At(0, 0, 0.3f), look.frame)
        .Add(Box(1.4f, 0.75f, 0.05f).At(0, 0.9f, -0.05f), ink)
        .Add(Box(2, 0.12f, 0.55f, 0.04f).At(0, 0.75f, -0.2f), look.accent)
        .Add(Awning(2, 0.6f, look.accent).At(0, 2.08f, 0.25f));
}

Model Cart(const Livery& look) {
    return Model()
        .Add(Box(0.85f, 0.6f, 0.75f, 0.06f).At(0, 0.3f, 0), look.main)
        .Add(Box(0.7f, 0.6f, 0.6f).At(0, 0.9f, 0), lampGlow)
        .Add(Striped({{0.4f, 1.5f}, {0.62f, 1.5f}, {0, 1.9f}}, 4, look.frame, cream))
        .Add(FrontAndBack(Model().Add(Plate(0.36f, 0.08f, 8).At(0, 0.36f, 0.42f), look.accent)));
}

}  // namespace

Model Whole(const Livery& look) {
    Model stall = Tub(look);
    // Level 0 has 17 kernels in a mound 0.45 high; level 3 has 23 in one of 1.5.
    stall.Add(Heap(17 + 2 * look.level, 1.2f, 0.45f + 0.35f * look.level, 0.42f).At(0, kRim + 0.1f, 0))
        .Add(Hatch(look).At(0, 0, -1.4f))
        .Add(Medallion(look).Scaled(0.48f).Turned(15, 0, 0).At(0, kRim - 0.45f, -1.65f))
        .Add(Cart(look).At(1.9f, 0, -1));
    const Model carton = Striped({{0.26f, 0}, {0.38f, 0.75f}}, 5, look.frame, white)
                             .Add(Heap(6, 0.27f, 0.15f, 0.19f).At(0, 0.78f, 0));
    if (look.level >= 1) stall.Add(carton.At(-1.85f, 0, -1.1f)).Add(Flag(2.6f, look.accent).At(2, 0, 1.2f));
    // Ten bulbs stand 36 degrees apart. Starting half a step round, at 18, leaves the middle of
    // the front free for the medallion.
    if (look.level >= 2)
        stall.Add(Lantern(2, look.main).At(-2.05f, 0, 0.3f))
            .AddRing(Bulb({0, kRim - 0.08f, 1.66f}).Turned(0, 18, 0), 10);
    return Deck({4.9f, 3.5f}, look.accent.Lighter(0.6f), cream)
        .At(0, 0, 0.2f)
        .Add(stall.At(0, kDeckHeight, 0.25f));
}

std::vector<WreckPiece> Wreck(const Livery& look) {
    const Model tub = Tub(look).Add(Heap(12, 1.15f, 0.3f, 0.45f).At(0, kRim, 0));
    return {Ruin({-1.2f, 0.7f}, tub.Turned(-12, 0, 18).At(0, -0.3f, 0), look.main),
            Ruin({1.35f, 0.92f}, Hatch(look).Turned(10, 16, -10).At(0, -0.15f, 0), look.frame),
            Ruin({0.9f, -1.15f}, Cart(look).Turned(0, -15, 22), look.accent)};
}

}  // namespace fairgrove::popcornStall
