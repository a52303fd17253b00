/*
 * Builds the three fields of resource nodes and the place where gatherers are hired. Each table of
 * spots is measured from its own field's corner, so a field can move in ParkLayout without its
 * table changing. AddField turns one table into nodes under a named group. AddGathering does this
 * for each field, hands the resource manager to the installer, and marks one spot as the goal of
 * the wood task.
 */
#include "content/scenes/Gathering.h"

#include <span>

#include "content/scenes/ParkLayout.h"
#include "content/templates/HireStation.h"
#include "content/templates/ResourceNode.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/helpers/ResourceHelperManager.h"
#include "game/gathering/nodes/ResourceManager.h"
#include "game/progression/tasks/TaskIds.h"

namespace fairgrove {
namespace {

using enum ItemSize;
constexpr ResourceType kTree = ResourceType::Wood, kRocks = ResourceType::Metal;

/// Spots are 3.2 m apart or more, so that there is a way between any two.
struct Spot {
    // Has to lie within the field the table is used with: kFirstNodes is 12 by 10, kGrove 13 by 22
    // and kRockField 11 by 18.
    Vec2 at;  ///< From the field's south-west corner.
    ResourceType type;
    ItemSize size;
};

// Trees stand north of rocks where they can, because a crown hides what is behind it.
constexpr Spot kFirstSpots[] = {
    {{1.2f, 5.2f}, kTree, Medium},  {{1.4f, 8.6f}, kTree, Small},  {{4.6f, 8.4f}, kTree, Large},
    {{7.9f, 8.7f}, kTree, Small},   {{11, 7.8f}, kTree, Large},    {{7.8f, 5.2f}, kTree, Medium},
    {{1.3f, 1.5f}, kRocks, Medium}, {{4.5f, 4.6f}, kRocks, Small}, {{4.7f, 1.2f}, kRocks, Large},
    {{8, 1.5f}, kRocks, Medium},    {{11, 3.2f}, kRocks, Large},
};

constexpr Spot kGroveSpots[] = {
    {{2, 1.6f}, kRocks, Medium},    {{5.8f, 1.4f}, kTree, Small},  {{9.8f, 2}, kTree, Large},
    {{3.6f, 5}, kRocks, Small},     {{7.4f, 5.6f}, kTree, Medium}, {{11.4f, 6.2f}, kTree, Small},
    {{4, 9.4f}, kRocks, Large},     {{8.6f, 9.8f}, kTree, Large},  {{2, 12.8f}, kTree, Small},
    {{5.8f, 13}, kRocks, Small},    {{11.2f, 13}, kRocks, Medium}, {{3.2f, 16.8f}, kTree, Medium},
    {{8, 16.2f}, kTree, Small},     {{1.8f, 20.4f}, kTree, Large}, {{6.2f, 20.2f}, kTree, Medium},
    {{10.8f, 19.2f}, kTree, Large},
};

constexpr Spot kRockFieldSpots[] = {
    {{1.8f, 2}, kRocks, Small},     {{5.4f, 1.6f}, kRocks, Large},  {{9.2f, 2.6f}, kRocks, Medium},
    {{3.6f, 5.8f}, kRocks, Medium}, {{7.4f, 6}, kRocks, Large},     {{1.8f, 9.6f}, kRocks, Large},
    {{5.4f, 9.4f}, kRocks, Small},  {{9.2f, 10}, kRocks, Large},    {{3.4f, 13}, kRocks, Medium},
    {{7, 13.2f}, kRocks, Large},    {{1.8f, 16.4f}, kRocks, Large}, {{9, 16.4f}, kRocks, Medium},
};

// For the first spot of the first field, the corner (4, 7) plus (1.2, 5.2) gives the map point
// (5.2, 12.2).
Vec3 PlaceOf(const Spot& spot, const Rect& field) { return OnGround(field.min + spot.at); }

// The group node gets no position of its own, because PlaceOf has already added the field's
// corner.
void AddField(Node& world, std::string name, const Rect& field, int level, std::span<const Spot> spots) {
    Node& root = world.AddChild(std::move(name));
    for (const Spot& spot : spots) AddResourceNode(root, PlaceOf(spot, field), spot.type, spot.size, level);
}

}  // namespace

void AddGathering(Park& park) {
    park.installer.resourceManager = &park.managers.AddChild("ResourceManager").Add<ResourceManager>();
    AddField(park.world, "FirstNodes", layout::kFirstNodes, 1, kFirstSpots);
    AddField(park.world, "Grove", layout::kGrove, 2, kGroveSpots);
    AddField(park.world, "RockField", layout::kRockField, 6, kRockFieldSpots);
    // Relies on the first entry of the table being a tree. If a rock pile were moved to the front,
    // the task for wood would lead the player to metal.
    park.taskPlaces[std::string(TaskIds::Collect10Wood)] = PlaceOf(kFirstSpots[0], layout::kFirstNodes);

    // Made before the station, which takes it by reference.
    auto& gatherers = park.managers.AddChild("ResourceHelperManager").Add<ResourceHelperManager>();
    AddHireStation(park.world, OnGround(layout::kHireYard.Center()), gatherers);
}

}  // namespace fairgrove
