/*
 * Builds pointed trees, bushes, hedges and flowers from lathed profiles, boxes and domes, and
 * hands each back as a Model standing at y = 0. Bloom and Spike are shared parts: a Spike gives
 * stem or leaves and a Bloom sits on top. Topiary shrinks a whole Pine. Nothing is kept between
 * calls and no random numbers are drawn here, so shapes change only with the arguments.
 */
#include "content/models/scenery/Plants.h"

#include "content/models/Palette.h"
#include "content/models/scenery/Patches.h"

namespace fairgrove::scenery {
namespace {

/// A flower's face, tipped toward the camera.
Model Bloom(float radius, Color color) {
    // Yellow petals get an orange eye, because a yellow one would not show on them.
    const Color eye = color == palette::yellow ? palette::orange : palette::yellow;
    // The petals dip from 0.04 at the rim to 0 in the middle. At the eye's edge, 0.4 of the way
    // out, they are at 0.016, so an eye that starts at 0.03 clears them.
    return Model()
        .Add(Lathe({{radius, 0.04f}, {0, 0}}, 6), color)
        .Add(Lathe({{radius * 0.4f, 0.03f}, {0, 0.08f}}, 4), eye)
        .Turned(-18, 0, 0);
}

Shape Spike(float radius, float height, int sides) { return Lathe({{radius, 0}, {0, height}}, sides); }

}  // namespace

Model Pine(Color color) {
    const auto tier = [](float radius, float height) {
        return Lathe({{radius * 0.85f, 0}, {radius, 0.16f}, {0, height}}, 7);
    };
    // Each tier starts below the tip of the one under it, so that no gap shows: 0.7 to 2.3, 1.8 to
    // 3.3, 2.8 to 4.4. The 1.6 taken from kTreeHeight must equal the top tier's height.
    return Model()
        .Add(Lathe({{0.26f, 0}, {0.2f, 0.9f}}, 5), palette::bark)
        .Add(tier(1.4f, 1.6f).At(0, 0.7f, 0), color.Darker(0.08f))
        .Add(tier(1, 1.5f).Turned(0, 25, 0).At(0, 1.8f, 0), color.Lighter(0.05f))
        .Add(tier(0.62f, 1.6f).At(0, kTreeHeight - 1.6f, 0), color.Lighter(0.18f));
}

Model Poplar(Color color) {
    // Both halves of the crown share the ring of radius 0.88 at height 1.9 and have 7 sides, so
    // they meet without a step. Change them together.
    return Model()
        .Add(Lathe({{0.2f, 0}, {0.15f, 0.9f}}, 5), palette::bark)
        .Add(Lathe({{0.15f, 0.6f}, {0.72f, 1.1f}, {0.88f, 1.9f}}, 7), color)
        .Add(Lathe({{0.88f, 1.9f}, {0.62f, 3.1f}, {0, kTreeHeight}}, 7), color.Lighter(0.08f));
}

Model Topiary() {
    return Model()
        .Add(Lathe({{0.3f, 0}, {0.4f, 0.4f}, {0.47f, 0.4f}, {0.47f, 0.54f}, {0, 0.54f}}, 7), palette::orange)
        .Add(Pine(palette::pine).Scaled(0.42f).At(0, 0.35f, 0));
}

Model Bush(Color blossom) {
    Model bush;
    bush.Add(Dome(0.62f, 7).Scaled(1, 1.15f, 1), palette::pine.Mixed(palette::leaf, 0.5f))
        .Add(Dome(0.42f, 6).At(0.58f, 0, -0.15f), palette::leaf);
    // These spots lie on the domes' surfaces, the last of them on the small dome. Resize a dome
    // and its flowers sink or float.
    for (const Vec3 spot : {Vec3(-0.28f, 0.6f, -0.22f), Vec3(0.16f, 0.71f, 0.05f), Vec3(0.1f, 0.45f, -0.5f),
                            Vec3(0.62f, 0.4f, -0.28f)}) {
        bush.Add(Bloom(0.14f, blossom).At(spot));
    }
    return bush;
}

Model Hedge(float length) {
    // At least one block, or a short hedge would divide by zero. A length of 4 gives 3 blocks,
    // each 1.33 long.
    const int count = std::max(1, RoundToInt(length / 1.3f));
    const float step = length / count;
    Model hedge;
    for (int i = 0; i < count; ++i) {
        // The extra 0.12 makes neighbours overlap, and carries the hedge 0.06 past `length` at
        // each end.
        hedge.Add(
            Box(step + 0.12f, i % 2 ? 0.7f : 0.78f, 0.7f, 0.15f).At((i + 0.5f) * step - length / 2, 0, 0),
            palette::pine.Mixed(palette::leaf, i % 2 ? 0.35f : 0.55f));
    }
    return hedge;
}

Model WildFlowers(Color color) {
    Model flowers;
    for (const Vec3 head : {Vec3(-0.22f, 0.2f, 0), Vec3(0.2f, 0.26f, 0.16f), Vec3(0.1f, 0.15f, -0.26f)}) {
        // The head's height is also the stem's, so the flower sits on the tip.
        flowers.Add(Spike(0.07f, head.y, 3).At(Flat(head)), palette::leaf).Add(Bloom(0.14f, color).At(head));
    }
    return flowers;
}

Model Tuft() {
    const Color blade = palette::grass.Mixed(palette::leaf, 0.6f);
    return Model().AddRing(Model().Add(Spike(0.07f, 0.36f, 3).Turned(24, 0, 0).At(0, 0, 0.05f), blade), 3);
}

Model Toadstools() {
    const Model one = Model()
                          .Add(Lathe({{0.08f, 0}, {0.06f, 0.22f}}, 5), palette::cream)
                          .Add(Lathe({{0.22f, 0.2f}, {0.16f, 0.32f}, {0.06f, 0.37f}}, 6), palette::red)
                          .Add(Disc(0.06f, 6).At(0, 0.37f, 0), palette::cream);
    return Model().Add(one).Add(one.Scaled(0.65f).At(0.3f, 0, -0.14f));
}

Model FlowerBed(Vec2 size, Color first, Color second) {
    constexpr float kSpacing = 0.48f, kKerb = 0.14f;
    Model bed;
    // The soil is 0.01 above the box's top, since two faces at one height would flicker.
    bed.Add(Box(size.x, 0.16f, size.y, 0.05f), palette::cream)
        .Add(RoundedTile(size - 2 * kKerb, 0.1f).At(0, 0.17f, 0), palette::pine.Darker(0.1f));
    // Whole flowers only, and at least one each way: a bed of 2 by 1 gets 3 columns and 1 row.
    const glm::ivec2 count = glm::max(glm::ivec2((size - kKerb) / kSpacing), 1);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Taking off half of the last index centres the grid: 3 columns stand at -0.48, 0 and
            // 0.48.
            const Vec3 spot = OnGround((Vec2(column, row) - Vec2(count - 1) / 2.0f) * kSpacing);
            const bool odd = (row + column) % 2;
            bed.Add(Spike(0.25f, 0.26f, 4).At(spot + kUp * 0.17f), palette::leaf)
                .Add(Bloom(0.2f, odd ? second : first).At(spot + kUp * (odd ? 0.42f : 0.48f)));
        }
    }
    return bed;
}

}  // namespace fairgrove::scenery
