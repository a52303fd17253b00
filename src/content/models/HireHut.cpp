/*
 * Puts together a log cabin from walls, roof and front, sized from `kHireHutSize`. The walls and
 * the roof model one side and let a ring of two add the opposite one by a half turn. Both use
 * `kRidge`, so the gable and the roof meet at the same height. The front is modelled round its own
 * origin and then moved just south of the wall.
 */
#include "content/models/HireHut.h"

#include "content/models/Hammers.h"
#include "content/models/Palette.h"

namespace fairgrove {
namespace {

constexpr Vec3 kHalf{kHireHutSize.x / 2, kHireHutSize.y / 2, kHireHutSize.z / 2};
constexpr float kRidge = 1.2f;  ///< Above the walls.

Model Walls() {
    constexpr int kCourses = 6;
    constexpr float kRadius = kHalf.y / kCourses, kOverhang = 0.25f;
    Model walls;
    for (int course = 0; course < kCourses; ++course) {
        // Course centres sit one diameter apart: a radius of 0.183 gives 0.183, 0.55 and so on to
        // 2.017, and the wall ends at 2.2. The logs are drawn 15% thicker, so neighbours overlap
        // and leave no gaps.
        const float y = (2 * course + 1) * kRadius;
        const Color color = course % 2 ? palette::wood : palette::wood.Darker(0.1f);
        const Model corner = Model()
                                 .Add(Rod({-kHalf.x - kOverhang, y, kHalf.z},
                                          {kHalf.x + kOverhang, y, kHalf.z}, kRadius * 1.15f),
                                      color)
                                 .Add(Rod({kHalf.x, y, -kHalf.z - kOverhang},
                                          {kHalf.x, y, kHalf.z + kOverhang}, kRadius * 1.15f),
                                      color.Lighter(0.2f));
        walls.AddRing(corner, 2);
    }
    return walls.Add(
        Extrude({{-kHalf.x, 0}, {kHalf.x, 0}, {0, kRidge}}, kHireHutSize.z + 0.2f).At(0, kHireHutSize.y, 0),
        palette::cream);
}

Model Roof() {
    Model side;
    for (int row = 0; row < 4; ++row) {
        // Boards are 0.7 wide but only 0.6 apart, so neighbours overlap.
        side.Add(Box(0.7f, 0.16f, kHireHutSize.z + 0.6f, 0.04f).Turned(0, 0, 6).At(0.3f + 0.6f * row, 0, 0),
                 row % 2 ? palette::orange : palette::orange.Lighter(0.2f));
    }
    // The gable rises 1.2 over 1.7, about 35 degrees, so this turn must change with `kRidge` or
    // the width of the walls.
    return Model()
        .AddRing(side.Turned(0, 0, -35), 2)
        .Add(Rod({0, 0.14f, -kHalf.z - 0.38f}, {0, 0.14f, kHalf.z + 0.38f}, 0.16f), palette::cream)
        .At(0, kHireHutSize.y + kRidge, 0);
}

Model Front() {
    // The door and the window are deeper than their cream frames, so they show in front of them.
    return Model()
        .Add(Box(1.15f, 1.75f, 0.14f, 0.04f).At(-0.6f, 0, 0), palette::cream)
        .Add(Box(0.9f, 1.6f, 0.2f, 0.04f).At(-0.6f, 0, 0), palette::teal)
        .Add(Ball(0.08f, 5).At(-0.32f, 0.8f, -0.13f), palette::yellow)
        .Add(Box(0.95f, 0.85f, 0.14f, 0.04f).At(0.8f, 0.85f, 0), palette::cream)
        .AddGlowing(Box(0.7f, 0.6f, 0.18f).At(0.8f, 0.97f, 0), palette::lampGlow)
        .Add(Hammer(3).Turned(0, 90, 0).Turned(0, 0, -30).At(-0.3f, 2.2f, -0.1f))
        .At(0, 0, -kHalf.z - 0.2f);
}

}  // namespace

Model HireHut() { return Walls().Add(Roof()).Add(Front()); }

}  // namespace fairgrove
