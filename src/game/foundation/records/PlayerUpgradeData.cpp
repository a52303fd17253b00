/*
 * Converts upgrade types to names and back through one table, so the two directions cannot
 * disagree.
 */
#include "game/foundation/records/PlayerUpgradeData.h"

#include <array>

#include "engine/core/Strings.h"

namespace fairgrove {
namespace {

// The position of a name is the number of its UpgradeType, so both must be changed together.
constexpr std::array<std::string_view, 5> kNames{"PlayerMovementSpeed", "Tool1Upgrade", "ParkEntryIncome",
                                                 "VisitorEntrySpeed", "ResourceConversionSpeed"};

}  // namespace

std::string_view NameOf(UpgradeType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

std::optional<UpgradeType> ParseUpgradeType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // " tool1upgrade " matches entry 1 and gives Tool1Upgrade; a name with no match gives an
        // empty optional, not a default type.
        if (EqualsIgnoreCase(Trim(name), kNames[i])) return static_cast<UpgradeType>(i);
    }
    return std::nullopt;
}

}  // namespace fairgrove
