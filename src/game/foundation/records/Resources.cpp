/*
 * Looks up a resource type's name by its number in a fixed table.
 */
#include "game/foundation/records/Resources.h"

#include <array>

namespace fairgrove {

std::string_view NameOf(ResourceType type) {
    static constexpr std::array<std::string_view, kResourceTypeCount> kNames{
        "Coin", "Wood", "Metal", "XP", "Electronics", "NutsAndBolts", "Gems", "Tokens", "Tickets"};
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index, so it gives "Unknown" too.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace fairgrove
