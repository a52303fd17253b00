/*
 * Surrounds the park with trees, shrubs and a ring of hills, under one node. Trees and shrubs are
 * scattered over whole rectangles, and places that fall in a clearing or on a path are thrown
 * away. One random generator with a fixed seed runs through the three steps in turn, so the woods
 * come out alike each time, but a change to an earlier step also rearranges the later ones.
 */
#include "content/scenes/landscape/Woods.h"

#include "content/models/Palette.h"
#include "content/models/scenery/Plants.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/Props.h"
#include "content/scenes/landscape/SitePlan.h"

namespace fairgrove::landscape {
namespace {

using layout::kFence;
using namespace scenery;

/// A ring of forest between two distances from the fence. Further out the trees are fewer and larger.
struct Belt {
    float inner, outer, spacing, scale;
};
// The second belt starts where the first ends, at 11, so the forest has no gap between them.
constexpr std::array kBelts{Belt{1.6f, 11, 3.2f, 1.1f}, Belt{11, 40, 5.6f, 1.75f}};

/// The camera looks from the south, so a tree close to that fence would hide the player.
constexpr Rect kFrontLawn{{kFence.min.x, kFence.min.y - 5.5f}, {kFence.max.x, kFence.min.y}};
constexpr Rect kWayIn{{layout::kExitPath.min.x - 2, -80}, {layout::kApproach.max.x + 3, kFence.min.y}};

constexpr Rect kUnderFlags{{layout::kExitPath.max.x, -17}, {kWayIn.max.x, kFence.min.y}};

void AddTrees(Node& root, Random& random) {
    const MeshPtr pine = Pine(palette::pine).Bake(),
                  darkPine = Pine(palette::pine.Mixed(palette::teal, 0.3f).Darker(0.1f)).Bake();
    const MeshPtr lightPine = Pine(palette::pine.Mixed(palette::leaf, 0.55f)).Bake();
    // Repeats act as weights: of eight entries three are plain pine, two dark, two light and one
    // poplar. Each model is baked once and its mesh shared by the trees that use it.
    const std::array kinds{
        pine,     pine,      pine,      darkPine,
        darkPine, lightPine, lightPine, Poplar(palette::orange.Mixed(palette::yellow, 0.5f)).Bake()};
    for (const Belt& belt : kBelts) {
        // `Scatter` fills the whole rectangle out to the outer distance, park included; the first
        // clearing cuts the hole that makes it a ring.
        const std::vector<Rect> clearings{Grown(kFence, belt.inner), kFrontLawn, kWayIn};
        for (const Vec2 place : Scatter(Grown(kFence, belt.outer), belt.spacing, random)) {
            // Rejected places draw no kind, yaw or scale, so resizing a clearing changes the trees
            // that come after it too.
            if (IsNear(clearings, place, 0)) continue;
            const MeshPtr& kind = Pick(kinds, random);
            const float yaw = random.Range(0, 360);
            AddProp(root, kind, place, yaw, belt.scale * random.Range(0.8f, 1.2f));
        }
    }
}

void AddShrubs(Node& root, Random& random) {
    const std::array kinds{Bush(palette::pink).Bake(), Bush(palette::white).Bake(),
                           WildFlowers(palette::yellow).Bake(), WildFlowers(palette::white).Bake()};
    std::vector<Rect> taken = Walkways();
    taken.insert(taken.end(), {kFence, kUnderFlags});
    // The second lawn carries on southward from the first, over the width of the way in.
    for (const Rect& lawn : {kFrontLawn, Rect{{kWayIn.min.x, -28}, {kWayIn.max.x, kFrontLawn.min.y}}}) {
        for (const Vec2 place : Scatter(lawn, 2.2f, random)) {
            if (!IsNear(taken, place, 1.2f)) AddProp(root, Pick(kinds, random), place, 0, 1.15f);
        }
    }
}

/// The skyline, for the low cameras that watch the rides.
void AddHills(Node& root, Random& random) {
    constexpr int kHills = 26;
    const Vec2 radii = kFence.Size() / 2.0f + 66.0f;
    Model hills;
    for (int i = 0; i < kHills; ++i) {
        // Turning a unit vector and then scaling each axis by its radius gives an ellipse, 66
        // beyond the fence's sides where it crosses the axes. The 26 hills stand about 13.8
        // degrees apart before stretching.
        const Vec3 place = Euler(0, 360.0f * i / kHills, 0) * kForward * OnGround(radii);
        // The two tints alternate, and as the count is even, the last hill also differs from the
        // first.
        hills.Add(Dome(24, 9).Scaled(1, random.Range(0.5f, 0.9f), 1).At(place),
                  palette::leaf.Mixed(palette::sky, i % 2 ? 0.2f : 0.32f));
    }
    AddModel(root, "Hills", hills, OnGround(kFence.Center())).castsShadow = false;
}

}  // namespace

void AddWoods(Node& parent) {
    Node& root = parent.AddChild("Woods");
    Random random(5);
    AddTrees(root, random);
    AddShrubs(root, random);
    AddHills(root, random);
}

}  // namespace fairgrove::landscape
