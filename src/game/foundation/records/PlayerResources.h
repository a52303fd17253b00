#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/ObjectName.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

struct ItemSizeData {
    std::string size;  ///< "Small", "Medium" or "Large".
    int MaxHit = 0;

    JSON_FIELDS(size, MaxHit)
};

/// One kind of resource node.
struct ItemData {
    std::string name;  ///< Of its ResourceType.
    std::string size;
    int PerHitResource = 0;
    std::vector<ItemSizeData> ItemsSizeData;

    JSON_FIELDS(name, size, PerHitResource, ItemsSizeData)
};

/// The resource nodes at one tool level.
struct ResourceItemData {
    int level = 0;
    std::vector<ItemData> itemData;

    JSON_FIELDS(level, itemData)
};

struct ConverterResources {
    std::string name;
    bool isUnlocked = false;
    int conversionTime = 0;   ///< Seconds for one unit of output.
    int resourcePerItem = 0;  ///< Input for one unit of output.
    CostList unlockReq;
    PaidList isPaid;

    JSON_FIELDS(name, isUnlocked, conversionTime, resourcePerItem, unlockReq, isPaid)
};

/// What one hit on a wreck yields at one tool level.
struct RidePerResourceData {
    int level = 0;
    CostList rideItemDatas;

    JSON_FIELDS(level, rideItemDatas)
};

/// The wreck of one plot.
struct RideResourceDataList {
    ObjectName rideName = ObjectName::BoatRide;
    int maxHit = 0;           ///< For each part.
    CostList demolishReward;  ///< Only names the resources that a hit pays.
    CostList areaCleanReward;

    JSON_FIELDS(rideName, maxHit, demolishReward, areaCleanReward)
};

struct RideResourceData {
    std::vector<RidePerResourceData> ridePerResourceDatas;
    std::vector<RideResourceDataList> Items;

    JSON_FIELDS(ridePerResourceDatas, Items)
};

struct PlayerResources {
    std::vector<ResourceItemData> resourceItemData;
    /// By position: electronics, nuts and bolts, tokens, the arcade machine.
    std::vector<ConverterResources> converters;
    RideResourceData rideResources;

    JSON_FIELDS(resourceItemData, converters, rideResources)
};

}  // namespace fairgrove
