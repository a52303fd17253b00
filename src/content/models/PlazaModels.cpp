/*
 * Builds the plaza's stands and barrows by stacking simple solids. Both stands put their emblem on
 * the same pedestal, whose top is about 1 above the ground. The barrow picks its paint and its
 * load from the same resource, so the two agree.
 */
#include "content/models/PlazaModels.h"

#include "content/models/Palette.h"

namespace fairgrove {
namespace {

Model Pedestal(Color color) {
    // Each tier starts where the last one ends: 0.25, then 0.25 + 0.6 = 0.85, then 0.85 + 0.16 =
    // 1.01. The lamps sit at 0.76, just outside the top slab's radius of 0.75.
    return Model()
        .Add(Cylinder(0.95f, 0.25f, 12, 0.08f), palette::cream)
        .Add(Cone(0.72f, 0.6f, 12, 0.55f).At(0, 0.25f, 0), color)
        .Add(Cylinder(0.75f, 0.16f, 12, 0.06f).At(0, 0.85f, 0), palette::cream)
        .AddRing(Model().AddGlowing(Ball(0.08f, 5).At(0.76f, 0.93f, 0), palette::lampGlow), 8);
}

Model GiantCoin() {
    return Model()
        .Add(Cylinder(0.62f, 0.18f, 14, 0.05f), palette::yellow)
        .Add(Cylinder(0.42f, 0.21f, 14), palette::yellow.Lighter(0.45f))
        .Turned(-70, 0, 0);
}

Model Goods(ResourceType goods) {
    // Any resource but Wood gives ingots. Both kinds of piece are centred on their origin, so one
    // stacking rule serves them.
    const Model piece = goods == ResourceType::Wood
                            ? Model()
                                  .Add(Rod({0, 0, -0.42f}, {0, 0, 0.42f}, 0.19f, 7), palette::bark)
                                  .Add(Rod({0, 0, -0.44f}, {0, 0, 0.44f}, 0.13f, 7), palette::path)
                            : Model().Add(Box(0.36f, 0.28f, 0.8f, 0.06f).At(0, -0.14f, 0), palette::steel);
    Model pile;
    for (int row = 0; row < 2; ++row) {
        // The upper row has one piece fewer and is shifted by half a step, to rest in the gaps: x
        // is -0.41, 0 and 0.41 below, then -0.205 and 0.205 above.
        for (int i = 0; i < 3 - row; ++i) pile.Add(piece.At((i - 1 + row * 0.5f) * 0.41f, row * 0.3f, 0));
    }
    return pile;
}

}  // namespace

Model IncomeStandModel() {
    return Pedestal(palette::purple)
        .Add(GiantCoin().At(0.3f, 1.75f, 0.3f))
        .Add(GiantCoin().At(-0.25f, 1.55f, 0));
}

Model SpeedStandModel() {
    const Shape bolt = Extrude(
        {{-0.3f, 0}, {0.55f, 1}, {0.1f, 1}, {0.4f, 1.7f}, {-0.2f, 1.7f}, {-0.55f, 0.7f}, {-0.08f, 0.7f}},
        0.26f);
    return Pedestal(palette::blue).Add(bolt.Turned(20, 0, 0).At(0, 1, -0.1f), palette::yellow);
}

Model BarrowModel(ResourceType goods) {
    const Model wheel = Model()
                            .Add(Cylinder(0.34f, 0.12f, 10, 0.03f), palette::cream)
                            .Add(Cylinder(0.1f, 0.17f, 6), palette::ink)
                            .Turned(-90, 0, 0);
    // The wheels' centres are at 0.34, which is their radius, so the rims just touch the ground.
    return Model()
        .Add(Box(1.5f, 0.45f, 1, 0.06f).At(0, 0.3f, 0),
             goods == ResourceType::Wood ? palette::orange : palette::teal)
        .Add(wheel.At(-0.42f, 0.34f, -0.5f))
        .Add(wheel.At(0.42f, 0.34f, -0.5f))
        .Add(Goods(goods).At(0, 0.9f, 0));
}

}  // namespace fairgrove
