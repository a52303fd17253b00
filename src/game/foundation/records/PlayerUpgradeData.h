#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace fairgrove {

enum class UpgradeType {
    PlayerMovementSpeed,
    Tool1Upgrade,
    ParkEntryIncome,
    VisitorEntrySpeed,
    ResourceConversionSpeed
};

/// The enumerator's own name.
std::string_view NameOf(UpgradeType type);
/// Ignores case and surrounding blanks.
std::optional<UpgradeType> ParseUpgradeType(std::string_view name);

/// One step of the player's upgrade ladder.
struct UpgradeItem {
    int upgradeNumber = 0;
    std::string skillType;  ///< The store derives `type` from this name.
    int gemCost = 0;
    std::string description;
    float value = 0;  ///< Percent.
    bool isDone = false;
    UpgradeType type = UpgradeType::PlayerMovementSpeed;
    std::string upgradeType;  ///< The store keeps this at the name of `type`.

    JSON_FIELDS(upgradeNumber, skillType, gemCost, description, value, isDone, type, upgradeType)
};

struct PlayerUpgradeData {
    std::vector<UpgradeItem> upgrades;

    JSON_FIELDS(upgrades)
};

}  // namespace fairgrove
