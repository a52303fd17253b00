/*
 * Supplies the shared ornaments as small models drawn around their own origins, for callers to
 * scale, turn and place. Flat shapes are extruded outlines, while round ones are lathed or
 * repeated in a ring about Y. Medallion, Bulbs and Lantern show how they build on each other:
 * simple shapes are stacked, mirrored or strung out with a little overlap, so that faces don't
 * coincide.
 */
#include "content/models/attractions/Trimmings.h"

#include "content/models/Palette.h"

namespace fairgrove::trim {
namespace {

using namespace palette;

std::vector<Vec2> StarOutline() {
    std::vector<Vec2> outline;
    // Points alternate between the radii 1.05 and 0.5, starting with a tip straight up. Building a
    // Vec2 from the turned vector drops its z, which is 0.
    for (int i = 0; i < 10; ++i) outline.emplace_back(Euler(0, 0, 36.0f * i) * kUp * (i % 2 ? 0.5f : 1.05f));
    return outline;
}

// A variant other than 0 or 1 gives the crown.
std::vector<Vec2> EmblemOutline(int variant) {
    if (variant == 0) return StarOutline();
    if (variant == 1) {
        return {{0, -0.95f}, {0.9f, 0},       {0.92f, 0.45f},  {0.62f, 0.78f},  {0.26f, 0.76f},
                {0, 0.45f},  {-0.26f, 0.76f}, {-0.62f, 0.78f}, {-0.92f, 0.45f}, {-0.9f, 0}};
    }
    return {{-0.68f, -0.62f}, {0.68f, -0.62f}, {0.92f, 0.6f}, {0.38f, 0.1f},
            {0, 0.88f},       {-0.38f, 0.1f},  {-0.92f, 0.6f}};
}

}  // namespace

Model Deck(Vec2 size, Color floor, Color edge) {
    return Model()
        .Add(Box(size.x, kDeckHeight - 0.03f, size.y, 0.08f), edge)
        .Add(Box(size.x - 0.45f, kDeckHeight, size.y - 0.45f), floor);
}

Model Striped(const std::vector<Vec2>& profile, int pairs, Color first, Color second, int facets) {
    // Four pairs give eight stripes of 45 degrees. `pairs` must be above 0.
    const float stripe = 180.0f / pairs;
    const Model pair = Model()
                           .Add(Lathe(profile, facets, 0, stripe), first)
                           .Add(Lathe(profile, facets, stripe, 2 * stripe), second);
    return Model().AddRing(pair, pairs);
}

Model Awning(float width, float depth, Color stripe) {
    constexpr float kSlope = 28;
    // The count is odd, so both outer stripes have the same colour. A width of 3 gives 7 stripes,
    // each about 0.43 wide.
    const int count = 2 * RoundToInt(width / 0.9f) + 1;
    const float each = width / count;
    // The lip is turned by the same slope as the canvas, so the scallops start at its front edge.
    // They are not turned themselves and hang straight down.
    const Vec3 lip = Euler(-kSlope, 0, 0) * Vec3(0, 0.05f, -depth);
    Model awning;
    for (int i = 0; i < count; ++i) {
        const Vec3 along = kRight * (each * (i + 0.5f) - width / 2);
        const Color color = i % 2 ? cream : stripe;
        awning.Add(Box(each, 0.06f, depth).At(0, 0, -depth / 2).Turned(-kSlope, 0, 0).At(along), color)
            .Add(Scallop(each).At(along + lip), color);
    }
    return awning;
}

// The outline is 1 wide and is scaled in X and Y alike, so the tongue keeps its proportions while
// its thickness stays 0.05.
Shape Scallop(float width) {
    return Extrude(
               {{-0.5f, 0}, {-0.45f, -0.35f}, {-0.2f, -0.55f}, {0.2f, -0.55f}, {0.45f, -0.35f}, {0.5f, 0}},
               0.05f)
        .Scaled(width, width, 1);
}

Shape Plate(float radius, float thickness, int sides) {
    return Cylinder(radius, thickness, sides).At(0, -thickness / 2, 0).Turned(90, 0, 0);
}

Model Emblem(const Livery& look, Color color) {
    return Model().Add(Extrude(EmblemOutline(look.variant), 0.3f), color);
}

Model Medallion(const Livery& look) {
    Model medallion;
    // Each layer is thicker than the one around it (0.2, 0.28, then 0.42), so all of them show on
    // both faces.
    medallion.Add(Plate(1, 0.2f), look.accent)
        .Add(Plate(0.82f, 0.28f), cream)
        .Add(Emblem(look, look.main).Scaled({0.66f, 0.66f, 1.4f}));
    if (look.level >= 2) medallion.Add(Model().AddRing(Bulb({0, 0.12f, 0.95f}), 10).Turned(-90, 0, 0));
    return medallion;
}

Model Flag(float height, Color color) {
    return Model()
        .Add(Rod(Vec3(0), kUp * height, 0.05f, 4), cream)
        .Add(Ball(0.1f, 4).At(0, height, 0), yellow)
        .Add(Extrude({{0, -0.08f}, {0.85f, -0.36f}, {0, -0.62f}}, 0.05f).At(0, height, 0), color);
}

Model Bulb(Vec3 position, float radius) { return Model().AddGlowing(Ball(radius, 5).At(position), lampGlow); }

// `count` must be at least 2, as the steps divide by one less. Seven bulbs lie at sixths of the
// way.
Model Bulbs(Vec3 from, Vec3 to, int count) {
    Model row;
    for (int i = 0; i < count; ++i) row.Add(Bulb(glm::mix(from, to, i / (count - 1.0f))));
    return row;
}

Model Garland(Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const int count = RoundToInt(length / 0.55f);
    const Shape pennant = Extrude({{-0.2f, 0}, {0, -0.42f}, {0.2f, 0}}, 0.03f)
                              .Turned(LookRotation(to - from) * Euler(0, 90, 0));
    Model garland;
    std::vector<Vec3> string;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / count;
        // The sag is deepest in the middle, at 0.0875 of the length: 0.35 for a string of 4. Both
        // ends stay where they were given.
        string.push_back(glm::mix(from, to, t) - kUp * (0.35f * length * t * (1 - t)));
        if (i > 0 && i < count) garland.Add(pennant.At(string.back()), fun[i % fun.size()]);
    }
    return garland.Add(Tube(string, 0.025f, 3), cream);
}

Model Lantern(float height, Color stripe) {
    constexpr int kBands = 5;
    Model lantern;
    for (int i = 0; i < kBands; ++i)
        lantern.Add(Lathe({{0.11f, height * i / kBands}, {0.11f, height * (i + 1) / kBands}}, 6),
                    i % 2 ? cream : stripe);
    return lantern.Add(Cone(0.11f, 0.12f, 6, 0.22f).At(0, height, 0), yellow)
        .AddGlowing(Ball(0.25f, 7).At(0, height + 0.3f, 0), lampGlow);
}

Model Eyes(float halfSpacing, float radius) {
    return LeftAndRight(Model().Add(Ball(radius, 4).At(halfSpacing, 0, 0), ink));
}

// The mirror plane passes through the origin, so the part has to be moved to its side first. A
// lantern at x = 1.9 gains a twin at -1.9.
Model LeftAndRight(const Model& part) { return part.Scaled({-1, 1, 1}).Add(part); }

Model FrontAndBack(const Model& part) { return part.Scaled({1, 1, -1}).Add(part); }

}  // namespace fairgrove::trim
