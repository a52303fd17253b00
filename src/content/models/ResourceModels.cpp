/*
 * Builds the trees and rocks that are gathered, and the marks they leave behind. The stage lists
 * run from whole to nearly gone, and each stage is a complete model of its own rather than a
 * change to the one before. Small builders for trunks, logs, boulders and ore supply the shared
 * parts, so a change to one of them shows in several stages at once.
 */
#include "content/models/ResourceModels.h"

#include "content/models/Palette.h"

namespace fairgrove {
namespace {

constexpr Color kCutWood = palette::wood.Lighter(0.45f);

Model Trunk(float height) {
    // The foot flares up to a height of 0.3, so the trunk must be taller than that or its outline
    // folds back. The disc closes the top with cut wood, which shows once the crown is gone.
    return Model()
        .Add(Lathe({{0.4f, 0}, {0.27f, 0.3f}, {0.22f, height}}, 7), palette::bark)
        .Add(Disc(0.22f, 7).At(0, height, 0), kCutWood);
}

Model Log() {
    // The pale core is thinner than the bark but reaches 0.01 further at each end, so the cut
    // faces show. Raising it by its radius lays the log on the ground.
    return Model()
        .Add(Rod({-0.36f, 0.15f, 0}, {0.36f, 0.15f, 0}, 0.15f, 7), palette::bark)
        .Add(Rod({-0.37f, 0.15f, 0}, {0.37f, 0.15f, 0}, 0.11f, 7), kCutWood);
}

Model Boulder(float radius, unsigned seed, Color color) {
    // The centre is at only 0.55 of the radius while the stone reaches about 0.9 of it downwards,
    // so the underside is sunk in the ground.
    return Model().Add(Lump(radius, seed, 0.22f).Scaled(1, 0.9f, 1).At(0, radius * 0.55f, 0), color);
}

/// A bright bar of metal that sticks out of the stone.
Model Ore(Vec3 foot, Vec3 lean, float length) {
    // The bar is tilted while its foot is still on the origin and moved afterwards; the other
    // order would swing it away from its foot. The tip comes on top of the given length: 0.46
    // makes 0.46 + 0.14 + 0.2 = 0.8 in all.
    return Model()
        .Add(Cylinder(0.17f, length + 0.14f, 5), palette::water.Lighter(0.45f))
        .AddGlowing(Cone(0.17f, 0.2f, 5).At(0, length + 0.14f, 0), kWhite)
        .Turned(Euler(lean))
        .At(foot);
}

}  // namespace

std::vector<Model> RoundTreeStages(Color leaves) {
    Model whole = Trunk(1.5f)
                      .Add(Lump(1.0f, 4, 0.1f).At(0, 2, 0), leaves)
                      .Add(Lump(0.6f, 7, 0.1f).At(0.2f, 2.62f, -0.25f), leaves.Lighter(0.2f))
                      .Add(Lump(0.55f, 9, 0.1f).At(-0.68f, 1.7f, -0.2f), leaves.Darker(0.06f));
    // These points are 0.92 to 0.96 from the centre of the main crown, whose radius is about 1, so
    // the apples break its surface. Move them along if the crown changes.
    for (const Vec3 apple : {Vec3(0.72f, 2, -0.62f), Vec3(-0.42f, 2.4f, -0.72f), Vec3(0.05f, 1.75f, -0.93f),
                             Vec3(-0.5f, 2.75f, 0.2f)}) {
        whole.Add(Ball(0.13f, 5).At(apple), palette::red);
    }
    // The branch ends inside the small clump of leaves, which would otherwise float. The first log
    // lies in the same place in the next stage, so it seems to stay put.
    const Model thinned = Trunk(1.5f)
                              .Add(Rod({0, 0.9f, 0}, {-0.6f, 1.45f, -0.1f}, 0.09f), palette::bark)
                              .Add(Lump(0.72f, 4, 0.1f).At(0.08f, 1.95f, 0), leaves)
                              .Add(Lump(0.34f, 9, 0.1f).At(-0.68f, 1.55f, -0.1f), leaves.Lighter(0.2f))
                              .Add(Log().Turned(0, 35, 0).At(0.45f, 0, -0.4f));
    const Model bare = Trunk(1.05f)
                           .Add(Rod({0, 0.6f, 0}, {0.5f, 1.05f, 0}, 0.08f), palette::bark)
                           .Add(Lump(0.26f, 7, 0.1f).At(0.56f, 1.15f, 0), leaves)
                           .Add(Log().Turned(0, 35, 0).At(0.45f, 0, -0.4f))
                           .Add(Log().Turned(0, -50, 0).At(-0.5f, 0, -0.25f));
    return {whole, thinned, bare};
}

std::vector<Model> RockPileStages() {
    const Color light = palette::stone.Lighter(0.15f), dark = palette::slate;
    // Shared by the three stages, so the side stones keep their shapes while the main boulder
    // shrinks. The last stage scales the pair about the origin, which also draws them inwards:
    // 0.52 becomes 0.39.
    const Model skirt =
        Boulder(0.38f, 2, light).At(0.52f, 0, -0.32f).Add(Boulder(0.3f, 5, dark).At(-0.58f, 0, -0.3f));
    return {Boulder(0.74f, 11, palette::stone)
                .Add(skirt)
                .Add(Boulder(0.42f, 8, dark).At(0.35f, 0, 0.5f))
                .Add(Ore({0, 0.85f, -0.05f}, {-12, 0, -14}, 0.46f))
                .Add(Ore({-0.25f, 0.7f, -0.15f}, {-25, 0, 38}, 0.42f))
                .Add(Ore({0.1f, 0.45f, -0.42f}, {-58, 0, -10}, 0.34f)),
            Boulder(0.55f, 6, palette::stone)
                .Add(skirt)
                .Add(Ore({0, 0.6f, 0}, {-12, 0, -20}, 0.4f))
                .Add(Ore({-0.15f, 0.4f, -0.2f}, {-40, 0, 35}, 0.34f)),
            Boulder(0.36f, 3, palette::stone)
                .Add(skirt.Scaled(0.75f))
                .Add(Ore({0, 0.3f, 0}, {-15, 0, 15}, 0.34f))};
}

Model TreeStump() {
    // Both discs are lifted a little, the ground patch by 0.045 and the cut face 0.005 above the
    // stump, so that they do not share a plane with what is under them.
    return Model()
        .Add(Disc(0.85f, 9).At(0, 0.045f, 0), palette::grassDark.Darker(0.1f))
        .Add(Cone(0.36f, 0.14f, 7, 0.3f), palette::bark)
        .Add(Disc(0.25f, 7).At(0, 0.145f, 0), kCutWood);
}

Model Gravel() {
    return Model()
        .Add(Disc(0.98f, 9).At(0, 0.045f, 0), palette::sand.Darker(0.08f))
        .AddRing(Boulder(0.11f, 1, palette::stone).At(0.85f, 0, 0.2f), 3)
        .AddRing(Boulder(0.09f, 4, palette::slate).At(0.1f, 0, 0.35f), 2);
}

}  // namespace fairgrove
