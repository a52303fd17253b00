/*
 * Builds what visitors carry away, each treat around a grip at the origin. A higher level adds
 * balloons, scoops or trimmings, or makes the popcorn larger. The ice cream comes in three
 * separate models that line up because they take their heights from the same constants, so the
 * cone, scoops and sprinkles should be asked for at the same level.
 */
#include "content/models/Treats.h"

#include "content/models/Palette.h"

namespace fairgrove {
namespace {

using namespace palette;

constexpr float kConeTop = 0.24f;
constexpr float kScoopRadius = 0.17f;
constexpr float kScoopStep = 0.2f;

// Gives 0.32, 0.52 and 0.72 for the first three. The step is less than a scoop's diameter of 0.34,
// so the scoops overlap, and the lowest sinks into the cone.
Vec3 ScoopCenter(int index) { return kUp * (kConeTop + 0.08f + kScoopStep * index); }

Model OnString(const Shape& balloon, Color color, Vec3 center) {
    // The string runs to the balloon's centre, so its upper end is hidden inside whatever the
    // shape.
    return Model().Add(Rod(Vec3(0), center, 0.014f, 3), cream).Add(balloon.At(center), color);
}

}  // namespace

Model Balloon(int level) {
    const Shape round = Ball(0.3f, 8).Scaled(1, 1.18f, 1);
    const Shape heart = Extrude({{0, -0.4f},
                                 {0.38f, 0.02f},
                                 {0.38f, 0.22f},
                                 {0.24f, 0.34f},
                                 {0.1f, 0.32f},
                                 {0, 0.2f},
                                 {-0.1f, 0.32f},
                                 {-0.24f, 0.34f},
                                 {-0.38f, 0.22f},
                                 {-0.38f, 0.02f}},
                                0.26f);
    if (level <= 0) return OnString(round, red, {0.15f, 1.35f, 0});
    if (level == 1)
        return OnString(round, blue, {0.4f, 1.3f, 0}).Add(OnString(round, yellow, {0, 1.55f, 0.15f}));
    return OnString(heart, pink, {0.2f, 1.85f, 0})
        .Add(OnString(round, purple, {0.55f, 1.35f, 0.1f}))
        .Add(OnString(round, teal, {-0.05f, 1.35f, 0.25f}));
}

Model Popcorn(int level) {
    const Color stripe = level <= 0 ? red : level == 1 ? blue : purple;
    const std::vector<Vec2> wall{{0, -0.1f}, {0.12f, -0.1f}, {0.18f, 0.22f}, {0, 0.22f}};
    const Model kernel = Model().Add(Ball(0.09f, 4).At(0.1f, 0.26f, 0), level >= 2 ? yellow : lampGlow);
    // Each pair of panels spans 72 degrees, half coloured and half white, so five pairs close the
    // tub. Scaling comes last and keeps the grip in place; level 2 is 1.4 times the size.
    return Model()
        .AddRing(Model().Add(Lathe(wall, 1, 0, 36), stripe).Add(Lathe(wall, 1, 36, 72), white), 5)
        .AddRing(kernel, 5)
        .Add(Ball(0.11f, 5).At(0, 0.34f, 0), cream)
        .Scaled(1 + 0.2f * level);
}

Model IceCreamCone(int level) {
    Model cone;
    cone.Add(Lathe({{0, -0.16f}, {0.14f, kConeTop}, {0, kConeTop}}, 6), orange.Lighter(0.35f));
    if (level > 0)
        cone.Add(Cylinder(0.155f, 0.06f, 6).At(0, kConeTop - 0.05f, 0), level == 1 ? bark : yellow);
    return cone;
}

Model IceCreamScoop(int level) {
    const std::array flavours{pink, teal.Lighter(0.5f), cream};
    Model scoops;
    // Level 0 gives one scoop and level 2 gives three. The second test keeps the index within
    // flavours, so kTreatLevels and that array must grow together.
    for (int i = 0; i <= level && i < kTreatLevels; ++i)
        scoops.Add(Ball(kScoopRadius, 8).At(ScoopCenter(i)), flavours[i]);
    return scoops;
}

Model IceCreamSprinkles(int level) {
    Model topping;
    topping.Add(Ball(0.065f, 7).At(0, kScoopRadius + 0.03f, 0), red);
    // Each sprinkle starts near the top of the scoop, and turning it after the move carries it 50
    // degrees down the side and round to its own place. Turned first, they would all stay at the
    // top.
    for (std::size_t i = 0; i < fun.size(); ++i)
        topping.Add(Box(0.035f, 0.03f, 0.07f).At(0, kScoopRadius - 0.02f, 0).Turned(50, 60.0f * i, 0),
                    fun[i]);
    return topping.At(ScoopCenter(level));
}

}  // namespace fairgrove
