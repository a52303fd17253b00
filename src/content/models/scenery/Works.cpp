/*
 * Builds the props of a building site from boxes, rods, tubes and cones. Crate and Bundle are the
 * repeated parts, which CrateStack and CoveredLoad turn, size and set side by side or on top of
 * each other. Positions are worked out from the sizes of neighbouring parts, so a changed size
 * often means a changed offset.
 */
#include "content/models/scenery/Works.h"

#include "content/models/Palette.h"

namespace fairgrove::scenery {

using namespace palette;

namespace {

Model Crate(float size) {
    // `edge` is where a slat's centre goes for its outer face to be flush with the crate: at size
    // 0.9, 0.378 + 0.072 = 0.45.
    const float slat = size * 0.16f, edge = (size - slat) / 2;
    // One face with a single upright, since the ring of four supplies the upright at its other
    // end.
    const Model side = Model()
                           .Add(Box(slat, size, slat).At(edge, 0, edge), wood)
                           .Add(Box(size - 2 * slat, slat, slat).At(0, 0, edge), wood)
                           .Add(Box(size - 2 * slat, slat, slat).At(0, size - slat, edge), wood)
                           .Add(Rod({-edge, slat, edge}, {edge, size - slat, edge}, slat / 2, 4), wood);
    return Model().Add(Box(size - slat, size * 0.95f, size - slat), wood.Lighter(0.35f)).AddRing(side, 4);
}

/// A lump of the load, with two ropes over it.
Model Bundle(Vec3 size, Color sheet) {
    constexpr float kBevel = 0.3f, kRope = 0.045f;
    const float z = size.z / 2;
    // Up one face, over the bevels and down the other. `size.z` must exceed 0.6, twice the bevel,
    // or the two top points change places.
    const Shape rope = Tube({{0, 0, -z},
                             {0, size.y - kBevel, -z},
                             {0, size.y, kBevel - z},
                             {0, size.y, z - kBevel},
                             {0, size.y - kBevel, z},
                             {0, 0, z}},
                            kRope, 4);
    // The box is made taller by the bevel and sunk by as much, so its top stays at `size.y` and
    // the sheet hangs straight at the foot.
    return Model()
        .Add(Box(size.x, size.y + kBevel, size.z, kBevel).At(0, -kBevel, 0), sheet)
        .Add(rope.At(-size.x / 4, 0, 0), cream)
        .Add(rope.At(size.x / 4, 0, 0), cream);
}

}  // namespace

Model CrateStack(Color paint) {
    // The third crate stands at 0.9, the height of the first one below it. The paint is narrower
    // than its tin but 0.02 taller, so it shows inside a steel rim.
    return Model()
        .Add(Crate(0.9f).Turned(0, 8, 0).At(-0.45f, 0, 0.25f))
        .Add(Crate(0.8f).Turned(0, -14, 0).At(0.5f, 0, 0.3f))
        .Add(Crate(0.7f).Turned(0, 28, 0).At(-0.35f, 0.9f, 0.25f))
        .Add(Cylinder(0.26f, 0.45f, 8).At(0.35f, 0, -0.6f), steel)
        .Add(Cylinder(0.21f, 0.47f, 8).At(0.35f, 0, -0.6f), paint);
}

Model CoveredLoad(Vec2 footprint, Color sheet) {
    constexpr float kPallet = 0.2f;
    const Vec2 load = footprint - 0.4f;
    // The two bundles fill the load and overlap a little: with a load 2 long they span -1 to 0.2
    // and 0.12 to 1.
    return Model()
        .Add(Box(footprint.x, kPallet, footprint.y, 0.04f), wood)
        .Add(Bundle({load.x * 0.6f, 1.7f, load.y}, sheet).At(-load.x * 0.2f, kPallet, 0))
        .Add(Bundle({load.x * 0.44f, 1.05f, load.y * 0.85f}, sheet.Lighter(0.25f))
                 .At(load.x * 0.28f, kPallet, 0));
}

Model Barrier(float length) {
    // An odd number, so that both ends are red.
    constexpr int kStripes = 5;
    constexpr float kTop = 1;
    Model barrier;
    const float stripe = length / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        barrier.Add(Box(stripe, 0.34f, 0.12f).At(stripe * (i + 0.5f) - length / 2, kTop - 0.34f, 0),
                    i % 2 ? white : red);
    }
    // Each pair of legs leans together and meets at 0.8, inside the board, which spans 0.66 to 1.
    for (const float x : {0.2f - length / 2, length / 2 - 0.2f}) {
        barrier.Add(Rod({x, 0, -0.3f}, {x, kTop - 0.2f, 0}, 0.06f, 4), cream)
            .Add(Rod({x, 0, 0.3f}, {x, kTop - 0.2f, 0}, 0.06f, 4), cream)
            .AddGlowing(Ball(0.12f, 6).At(x, kTop + 0.1f, 0), yellow);
    }
    return barrier;
}

Model TrafficCone() {
    // The white band keeps 0.012 outside the cone along its slope: the cone's radius is 0.136 at
    // height 0.3 and 0.101 at 0.46.
    return Model()
        .Add(Box(0.5f, 0.1f, 0.5f), orange)
        .Add(Cone(0.2f, 0.7f, 8, 0.05f), orange)
        .Add(Cone(0.148f, 0.16f, 8, 0.114f).At(0, 0.3f, 0), white);
}

}  // namespace fairgrove::scenery
