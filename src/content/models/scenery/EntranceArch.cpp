/*
 * Draws an arched sign between two towers and writes the park's name on it in glowing strokes.
 * Letters and bulbs are built flat at the origin, and OnCurve then carries them to their places
 * along the arc. Band bends the sign's boards around the same circle, so the lettering follows
 * them. The finished sign has its crown at the origin until EntranceArch leans it back and raises
 * it.
 */
#include "content/models/scenery/EntranceArch.h"

#include <map>
#include <string_view>

#include "content/models/Palette.h"
#include "content/models/scenery/Furniture.h"

namespace fairgrove::scenery {
namespace {

constexpr std::string_view kName = "FAIRGROVE";
constexpr float kSignRadius = 9;     ///< Of the curve that the sign follows.
constexpr float kSignMiddle = 4.5f;  ///< Its height at the crown.

using Stroke = std::vector<Vec2>;

/// The letters of the name, on a grid 4 wide and 6 high.
const std::map<char, std::vector<Stroke>> kLetters{
    {'A', {{{0, 0}, {2, 6}, {4, 0}}, {{0.7f, 1.8f}, {3.3f, 1.8f}}}},
    {'E', {{{3.6f, 6}, {0.4f, 6}, {0.4f, 0}, {3.6f, 0}}, {{0.4f, 3}, {3, 3}}}},
    {'F', {{{3.8f, 6}, {0.6f, 6}, {0.6f, 0}}, {{0.6f, 3}, {3.2f, 3}}}},
    {'G',
     {{{3.5f, 5.6f},
       {2, 6},
       {0.5f, 5},
       {0, 3},
       {0.5f, 1},
       {2, 0},
       {3.8f, 0.6f},
       {3.8f, 2.8f},
       {2.4f, 2.8f}}}},
    {'I', {{{2, 0}, {2, 6}}, {{0.8f, 0}, {3.2f, 0}}, {{0.8f, 6}, {3.2f, 6}}}},
    {'O', {{{2, 6}, {0.5f, 5.1f}, {0, 3}, {0.5f, 0.9f}, {2, 0}, {3.5f, 0.9f}, {4, 3}, {3.5f, 5.1f}, {2, 6}}}},
    {'R',
     {{{0.3f, 0}, {0.3f, 6}, {2.6f, 6}, {3.7f, 5}, {3.7f, 3.7f}, {2.4f, 2.7f}, {0.3f, 2.7f}},
      {{2.2f, 2.7f}, {3.8f, 0}}}},
    {'V', {{{0, 6}, {2, 0}, {4, 6}}}},
};

// The middle of the grid goes to the origin, and a full letter becomes 0.42 wide and 0.75 high.
// Balls at the points round off the ends and corners where rods meet. A character without an entry
// in kLetters makes `at` throw.
Model Letter(char letter, Color color) {
    constexpr float kPen = 0.075f;
    const auto place = [](Vec2 grid) { return Vec3((grid - Vec2(2, 3)) * Vec2(0.105f, 0.125f), 0); };
    Model model;
    for (const Stroke& stroke : kLetters.at(letter)) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            model.AddGlowing(Ball(kPen, 5).At(place(stroke[i])), color);
            if (i > 0) model.AddGlowing(Rod(place(stroke[i - 1]), place(stroke[i]), kPen, 5), color);
        }
    }
    return model;
}

/// Moves `part` along the sign's curve, `along` metres from the crown and `above` its middle line.
Model OnCurve(const Model& part, float along, float above = 0) {
    // The part goes to the top of a circle around the origin, turns with it and comes down again
    // by the radius, which returns the crown to y = 0. An arc of 4.5 metres is 0.5 radians, or
    // about 28.6 degrees.
    return part.At(0, kSignRadius + above, 0)
        .Turned(0, 0, -glm::degrees(along / kSignRadius))
        .At(0, -kSignRadius, 0);
}

Shape Band(float length, float height, float depth) {
    constexpr int kSteps = 10;
    std::vector<Vec2> outline;
    // The lower edge runs from -X to +X and the upper one back again, so the points form one loop
    // that doesn't cross itself.
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = side * (0.5f - static_cast<float>(i) / kSteps) * length / kSignRadius;
            outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (kSignRadius + side * height / 2) -
                              Vec2(0, kSignRadius));
        }
    }
    return Extrude(outline, depth);
}

Model Sign(float length) {
    Model sign;
    // The red board is lower but 0.1 deeper than the yellow one. It stands out on both faces and
    // leaves a yellow border 0.25 high, where the bulbs sit at 0.75 from the middle.
    sign.Add(Band(length, 1.75f, 0.3f), palette::yellow).Add(Band(length, 1.25f, 0.4f), palette::red);
    const float pitch = (length - kArchTowerWidth - 0.5f) / kName.size();
    const Model bulb = Model().AddGlowing(Ball(0.09f, 5).At(0, 0, -0.18f), palette::white);
    for (std::size_t i = 0; i < kName.size(); ++i) {
        // The arithmetic is in floats, so letters before the middle one get negative distances.
        // For a length of 10.8 the pitch is 1 and the nine letters run from -4 to 4.
        const float along = (i - (kName.size() - 1) / 2.0f) * pitch;
        sign.Add(OnCurve(Letter(kName[i], palette::cream).At(0, 0, -0.22f), along))
            .Add(OnCurve(bulb, along, 0.75f))
            .Add(OnCurve(bulb, along, -0.75f));
    }
    return sign;
}

Model Tower() {
    constexpr float kRadius = kArchTowerWidth / 2, kRing = 0.7f;
    constexpr int kRings = 6;
    Model tower;
    tower.Add(Cylinder(kRadius + 0.15f, 0.45f, 10, 0.08f), palette::blue);
    // The rings start at 0.4, slightly inside the base of 0.45, so no gap shows.
    for (int i = 0; i < kRings; ++i) {
        tower.Add(Lathe({{kRadius, 0}, {kRadius, kRing}}, 10).At(0, 0.4f + i * kRing, 0),
                  i % 2 ? palette::red : palette::cream);
    }
    const float top = 0.4f + kRings * kRing;
    return tower.Add(Cylinder(kRadius + 0.2f, 0.25f, 10, 0.06f).At(0, top, 0), palette::yellow)
        .Add(Cone(kRadius + 0.15f, 1.4f, 10).At(0, top + 0.25f, 0), palette::blue)
        .Add(FlagPole(palette::yellow).Scaled(0.55f).At(0, top + 0.6f, 0));
}

}  // namespace

Model EntranceArch(float span) {
    // The sign leans back, since it is always seen from above.
    return Model()
        .Add(Tower().At(-span / 2, 0, 0))
        .Add(Tower().At(span / 2, 0, 0))
        .Add(Sign(span).Turned(22, 0, 0).At(0, kSignMiddle, 0.15f));
}

}  // namespace fairgrove::scenery
