/*
 * Stacks flat blobs of one wavy outline, each smaller and slightly higher than the last, as bank,
 * shallows and deeper water. Ducks, lilies, reeds and the jetty are then placed by bearing with
 * BlobRim, which follows the same outline.
 */
#include "content/models/scenery/Pond.h"

#include "content/models/Palette.h"
#include "content/models/scenery/Patches.h"

namespace fairgrove::scenery {
namespace {

// The seed for every layer and every placement. With different seeds the shores would cross and
// the reeds would miss the waterline.
constexpr unsigned kOutline = 2;
// Height of the topmost layer of water, and so the zero level of what floats.
constexpr float kSurface = 0.06f;

Model Duck(Color feathers) {
    return Model()
        .Add(Ball(0.32f, 6).Scaled(1, 0.75f, 1.35f).At(0, 0.14f, 0), feathers)
        .Add(Ball(0.2f, 6).At(0, 0.5f, 0.28f), feathers)
        .Add(Box(0.16f, 0.06f, 0.2f).At(0, 0.44f, 0.52f), palette::orange)
        .Add(Disc(0.62f, 10, 0.54f).At(0, 0.01f, 0), palette::water.Lighter(0.6f));
}

Model Lily() {
    return Model()
        .Add(Lathe({{0.45f, 0.01f}, {0, 0.03f}}, 7, 20, 340), palette::leaf)
        .Add(StarMark(0.26f, 6).At(0.05f, 0.08f, 0), palette::pink)
        .Add(Cone(0.08f, 0.1f, 4).At(0.05f, 0.08f, 0), palette::yellow);
}

Model Reeds() {
    const Model reed = Model()
                           .Add(Cone(0.06f, 1.2f, 3), palette::pine)
                           .Add(Cylinder(0.07f, 0.3f, 4).At(0, 0.75f, 0), palette::bark);
    return Model().AddRing(reed.Turned(12, 0, 0).At(0, 0, 0.14f), 4);
}

/// Runs out along -X.
Model Jetty() {
    Model jetty;
    // Planks 0.4 wide every 0.45 leave narrow gaps.
    for (int i = 0; i < 6; ++i)
        jetty.Add(Box(0.4f, 0.1f, 1.4f).At(-0.45f * i, 0.22f, 0), palette::wood.Lighter(i % 2 * 0.12f));
    // Under the sixth plank, whose centre is 5 * -0.45 = -2.25.
    for (const float z : {-0.7f, 0.7f}) jetty.Add(Cylinder(0.11f, 0.65f, 6).At(-2.25f, 0, z), palette::bark);
    return jetty;
}

}  // namespace

Model Pond(Vec2 size) {
    // Both sides of `size` must exceed 4.3, or the innermost blob, 0.55 + 1.6 in from the bank,
    // has no radius left.
    const Vec2 bank = size / 2.0f, water = bank - 0.55f;
    // A `share` of 1 is the waterline and smaller shares lie nearer the middle.
    const auto afloat = [water](float degrees, float share) {
        return BlobRim(water * share, kOutline, degrees) + kUp * kSurface;
    };
    Model pond;
    pond.Add(Blob(bank, kOutline, 28).At(0, 0.03f, 0), palette::path)
        .Add(Blob(water, kOutline, 28).At(0, 0.04f, 0), palette::water.Lighter(0.45f))
        .Add(Blob(water - 0.3f, kOutline, 28).At(0, 0.05f, 0), palette::water)
        .Add(Blob(water - 1.6f, kOutline, 28).At(0, kSurface, 0), palette::water.Mixed(palette::blue, 0.22f))
        .Add(Jetty().At(BlobRim(bank, kOutline, 90)))
        .Add(Duck(palette::white).Turned(0, 130, 0).At(afloat(170, 0.35f)))
        .Add(Duck(palette::yellow).Scaled(0.6f).Turned(0, 140, 0).At(afloat(230, 0.25f)))
        .Add(Duck(palette::yellow).Scaled(0.6f).Turned(0, 160, 0).At(afloat(290, 0.3f)));
    // Tripling the bearing gives each lily a different turn, so that they don't look like copies.
    for (const float degrees : {10, 35, 140, 205, 225, 320})
        pond.Add(Lily().Turned(0, 3 * degrees, 0).At(afloat(degrees, 0.7f)));
    // No reeds near 90 degrees, where the jetty leaves the bank.
    for (const float degrees : {0, 12, 50, 150, 245, 258, 300}) pond.Add(Reeds().At(afloat(degrees, 1)));
    return pond;
}

}  // namespace fairgrove::scenery
