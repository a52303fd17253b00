/*
 * Closes the park off with a fence that runs round it in straight pieces and leaves two gaps on
 * the south side, for the arch and the exit. Each piece gets panels to look at and one wall to
 * collide with. The gaps get walls on a layer of their own, so that they can stop the player and
 * still let visitors through.
 */
#include "content/scenes/landscape/Boundary.h"

#include "content/models/Palette.h"
#include "content/models/scenery/EntranceArch.h"
#include "content/models/scenery/Furniture.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/Props.h"
#include "engine/physics/Collider.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove::landscape {
namespace {

using namespace layout;
using namespace scenery;

constexpr float kWallWidth = 0.5f;
constexpr float kSouth = kFence.min.y;
// Both gaps run from west to east, and the fence pieces in AddBoundary rely on that.
constexpr Run kArch{{kApproach.min.x - 1, kSouth}, {kApproach.max.x + 1, kSouth}};
constexpr Run kExit{{kExitPath.min.x - 0.4f, kSouth}, {kExitPath.max.x + 0.4f, kSouth}};

// Rounds the number of panels up and shrinks them to fit: a run of 10 m gives 5 panels of 2 m,
// centred at 1, 3, 5, 7 and 9 m. The run must be longer than zero, as its length is divided by
// that number.
void AddFence(Node& parent, const Run& run) {
    const int count = CeilToInt(run.Length() / 2.4f);
    const std::array panels{FencePanel(run.Length() / count, palette::red).Bake(),
                            FencePanel(run.Length() / count, palette::blue).Bake()};
    for (int i = 0; i < count; ++i) AddProp(parent, panels[i % 2], run.At((i + 0.5f) / count), run.Yaw());
    AddWall(parent, run.Footprint(kWallWidth));
}

void AddArch(Node& parent) {
    const float span = kArch.Length();
    Node& arch = AddOpenTallProp(parent, EntranceArch(span).Bake(), kArch.At(0.5f));
    for (const float x : {-span / 2, span / 2}) {
        arch.Add<Collider>(
            BoxShape{{kArchTowerWidth, kArchHeight, kArchTowerWidth}, {x, kArchHeight / 2, 0}});
    }
    // The beam over the passage reaches from 3.1 to 5.3 m, which leaves the way below it open.
    arch.Add<Collider>(BoxShape{{span, 2.2f, 0.6f}, {0, 4.2f, 0}});
}

void AddExit(Node& parent) {
    const MeshPtr lamp = LampPost().Bake();
    for (const Vec2 side : {kExit.from, kExit.to}) AddTallProp(parent, lamp, side);
    AddProp(parent, Bunting(kExit.Length()).At(0, kBuntingHeight, 0).Bake(), kExit.At(0.5f));
}

}  // namespace

void AddBoundary(Node& parent) {
    Node& root = parent.AddChild("Boundary");
    const Vec2 southEast(kFence.max.x, kSouth), northWest(kFence.min.x, kFence.max.y);
    // Goes round from the arch's east end to its west end, skipping the exit, which must therefore
    // lie between the south-west corner and the arch.
    for (const Run& run :
         {Run{kArch.to, southEast}, Run{southEast, kFence.max}, Run{kFence.max, northWest},
          Run{northWest, kFence.min}, Run{kFence.min, kExit.from}, Run{kExit.to, kArch.from}}) {
        AddFence(root, run);
    }
    AddArch(root);
    AddExit(root);
    for (const Run& gap : {kArch, kExit})
        AddWall(root, gap.Footprint(kWallWidth)).layer = layers::playerBarrier;

    const std::array flags{FlagPole(palette::red).Bake(), FlagPole(palette::yellow).Bake(),
                           FlagPole(palette::blue).Bake()};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // South is negative, so the pairs stand 3.5, 7 and 10.5 m outside the fence line.
        for (const Vec2 side : {kArch.from, kArch.to})
            AddProp(root, flags[i], side - Vec2(0, 3.5f * (i + 1)));
    }
}

}  // namespace fairgrove::landscape
