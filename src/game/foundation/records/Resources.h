#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace fairgrove {

/// The currencies and materials. Saved as these numbers.
enum class ResourceType { Coin, Wood, Metal, XP, Electronics, NutsAndBolts, Gems, Tokens, Tickets };
inline constexpr int kResourceTypeCount = 9;

/// The enumerator's own name, such as "NutsAndBolts".
std::string_view NameOf(ResourceType type);

/// One line of a cost or of a reward.
struct PreRequisiteToUnlockRide {
    ResourceType resourceType = ResourceType::Coin;
    int cost = 0;

    JSON_FIELDS(resourceType, cost)
    bool operator==(const PreRequisiteToUnlockRide&) const = default;
};
using CostList = std::vector<PreRequisiteToUnlockRide>;

/// What has been paid towards one line of a cost.
struct ResourceProgress {
    ResourceType resourceType = ResourceType::Coin;
    int contributed = 0;

    JSON_FIELDS(resourceType, contributed)
};
using PaidList = std::vector<ResourceProgress>;

/// What has been paid towards one upgrade level.
struct UpgradeProgress {
    int level = 0;
    PaidList paid;

    JSON_FIELDS(level, paid)
};

}  // namespace fairgrove
