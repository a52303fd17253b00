/*
 * Makes the park's small furnishings, each a single model standing on y = 0 or, for bunting, hung
 * around its origin. Most are stacks of lathed profiles and boxes whose heights meet or overlap.
 * Things with a length run along X, centred on the origin, and work out their own number of flags,
 * pickets or posts.
 */
#include "content/models/scenery/Furniture.h"

#include "content/models/Palette.h"

namespace fairgrove::scenery {
namespace {

/// `profile` spun into `pairs` stripes of `color` with cream between them.
Model Striped(const std::vector<Vec2>& profile, int pairs, Color color) {
    const float width = 180.0f / pairs;
    return Model().AddRing(Model()
                               .Add(Lathe(profile, 1, 0, width), color)
                               .Add(Lathe(profile, 1, width, 2 * width), palette::cream),
                           pairs);
}

Shape Pennant(float length, float height) {
    return Extrude({{0, 0}, {length, height / 2}, {0, height}}, 0.04f);
}

}  // namespace

Model LampPost() {
    return Model()
        .Add(Lathe({{0.22f, 0}, {0.2f, 0.22f}, {0.08f, 0.5f}, {0.06f, 3.1f}, {0.18f, 3.2f}}, 6),
             palette::ink.Lighter(0.12f))
        .AddGlowing(Lathe({{0.16f, 3.2f}, {0.27f, 3.62f}}, 6), palette::lampGlow)
        .Add(Lathe({{0.27f, 3.62f}, {0.3f, 3.64f}, {0.05f, 3.84f}, {0, 4}}, 6), palette::teal);
}

Model Bunting(float length) {
    constexpr float kSag = 0.5f, kWidth = 0.46f;
    const int count = RoundToInt(length / (kWidth * 1.15f));
    const auto along = [=](float t) { return Vec3((t - 0.5f) * length, -4 * kSag * t * (1 - t), 0); };
    Model bunting;
    std::vector<Vec3> string{along(0)};
    for (int i = 0; i < count; ++i) {
        const Vec3 left = along(static_cast<float>(i) / count), right = along((i + 1.0f) / count);
        const float slope = glm::degrees(std::atan2(right.y - left.y, right.x - left.x));
        bunting.Add(Pennant(0.52f, kWidth)
                        .At(0, -kWidth / 2, 0)
                        .Turned(0, 0, slope - 90)
                        .Turned(25, 0, 0)
                        .At((left + right) / 2.0f),
                    palette::fun[i % palette::fun.size()]);
        string.push_back(right);
    }
    return bunting.Add(Tube(string, 0.02f, 3), palette::white);
}

Model Balloons(std::size_t firstColor) {
    Model bunch;
    for (const Vec3 knot :
         {Vec3(-0.22f, 1.15f, -0.3f), Vec3(0.28f, 1.05f, -0.35f), Vec3(0.05f, 1.55f, -0.1f)}) {
        bunch.Add(Rod(Vec3(0), knot, 0.015f, 3), palette::white)
            .Add(Lathe({{0, 0}, {0.22f, 0.2f}, {0.28f, 0.4f}, {0.19f, 0.6f}, {0, 0.67f}}, 7).At(knot),
                 palette::fun[firstColor++ % palette::fun.size()]);
    }
    return bunch;
}

Model Bench(Color color) {
    Model bench;
    for (const float z : {-0.15f, 0.11f}) bench.Add(Box(1.7f, 0.08f, 0.23f).At(0, 0.4f, z), color);
    for (const float y : {0.58f, 0.82f}) bench.Add(Box(1.7f, 0.2f, 0.07f).At(0, y, 0.27f), color);
    for (const float x : {-0.68f, 0.68f}) {
        bench.Add(Box(0.1f, 0.4f, 0.5f).At(x, 0, 0), palette::cream)
            .Add(Box(0.1f, 0.98f, 0.08f).At(x, 0, 0.34f), palette::cream);
    }
    return bench;
}

Model Bin() {
    return Model()
        .Add(Lathe({{0.22f, 0}, {0.28f, 0.62f}}, 8), palette::teal)
        .Add(Lathe({{0.31f, 0.6f}, {0.31f, 0.7f}, {0.16f, 0.78f}}, 8), palette::yellow)
        .Add(Disc(0.17f, 8).At(0, 0.77f, 0), palette::ink);
}

Model FencePanel(float length, Color cap) {
    constexpr int kPickets = 4;
    const Shape picket = Extrude({{-0.13f, 0}, {0.13f, 0}, {0.13f, 0.9f}, {0, 1.08f}, {-0.13f, 0.9f}}, 0.07f);
    Model panel;
    panel.Add(Box(0.28f, 1.2f, 0.28f).At(-length / 2, 0, 0), palette::cream)
        .Add(Cone(0.26f, 0.3f, 4).Turned(0, 45, 0).At(-length / 2, 1.2f, 0), cap)
        .Add(Box(length, 0.14f, 0.12f).At(0, 0.55f, 0), palette::cream.Darker(0.05f));
    for (int i = 1; i <= kPickets; ++i)
        panel.Add(picket.At(length * i / (kPickets + 1) - length / 2, 0, 0), palette::white);
    return panel;
}

Model RopeRail(float length) {
    const int spans = std::max(1, RoundToInt(length / 2));
    const float step = length / spans;
    Model rail;
    for (int i = 0; i <= spans; ++i) {
        const Vec3 foot(i * step - length / 2, 0, 0), knot = foot + kUp * 0.55f;
        rail.Add(Lathe({{0.09f, 0}, {0.09f, 0.62f}, {0, 0.74f}}, 5).At(foot), palette::cream);
        if (i < spans)
            rail.Add(Tube({knot, knot + Vec3(step / 2, -0.18f, 0), knot + kRight * step}, 0.045f, 4),
                     palette::red);
    }
    return rail;
}

Model FlagPole(Color color) {
    return Model()
        .Add(Lathe({{0.08f, 0}, {0.05f, 3.6f}}, 5), palette::cream)
        .Add(Ball(0.12f, 5).At(0, 3.65f, 0), palette::yellow)
        .Add(Pennant(1.25f, 0.75f).At(0, 2.75f, 0), color);
}

Model PicnicTable(Color parasol) {
    const Model stool = Model().Add(Cylinder(0.26f, 0.4f, 6).At(0, 0, 1), parasol);
    return Model()
        .Add(Lathe({{0.2f, 0}, {0.1f, 0.62f}, {0.68f, 0.62f}, {0.68f, 0.72f}, {0, 0.72f}}, 8), palette::wood)
        .AddRing(stool.Turned(0, 45, 0), 4)
        .Add(Lathe({{0.04f, 0.7f}, {0.04f, 2.2f}}, 4), palette::cream)
        .Add(Striped({{1.2f, 1.85f}, {1.2f, 2}, {0.65f, 2.35f}, {0, 2.5f}}, 5, parasol))
        .Add(Ball(0.1f, 5).At(0, 2.55f, 0), palette::yellow);
}

Model Fountain() {
    const Color spray = palette::water.Lighter(0.55f);
    const Model jet =
        Model()
            .Add(Tube({{0, 1.7f, 0}, {0, 2.3f, 0.25f}, {0, 2.3f, 0.6f}, {0, 1.7f, 1}, {0, 0.4f, 1.3f}}, 0.06f,
                      4),
                 spray)
            .Add(Disc(0.24f, 6).At(0, 0.42f, 1.3f), palette::white);
    return Model()
        .Add(Lathe({{2, 0}, {2, 0.45f}, {1.9f, 0.55f}, {1.7f, 0.55f}, {1.65f, 0.35f}}, 12), palette::cream)
        .Add(Disc(1.7f, 12).At(0, 0.4f, 0), palette::water)
        .Add(Lathe({{0.45f, 0.3f}, {0.22f, 1}, {0.8f, 1.3f}, {0.8f, 1.42f}, {0.66f, 1.42f}}, 8),
             palette::pink)
        .Add(Disc(0.68f, 8).At(0, 1.41f, 0), palette::water)
        .Add(Ball(0.24f, 6).At(0, 1.62f, 0), palette::yellow)
        .AddRing(jet, 6);
}

Model BigTop(Color stripe) {
    return Model()
        .Add(Striped({{2.7f, 0}, {2.5f, 2}}, 8, stripe))
        .Add(Striped({{2.9f, 1.7f}, {2.9f, 2.05f}, {1.3f, 3}, {0, 4.5f}}, 8, stripe))
        .AddRing(Model().Add(Ball(0.15f, 5).At(0, 1.7f, 2.92f), palette::yellow), 16)
        .Add(Extrude({{-0.8f, 0}, {0.8f, 0}, {0, 1.7f}}, 0.3f).At(0, 0, -2.6f), palette::ink)
        .Add(FlagPole(palette::yellow).Scaled(0.6f).At(0, 3.3f, 0));
}

}  // namespace fairgrove::scenery
