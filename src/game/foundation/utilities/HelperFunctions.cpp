/*
 * Stateless helpers that look up a balance and turn times and amounts into text.
 */
#include "game/foundation/utilities/HelperFunctions.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace fairgrove {

int HelperFunctions::GetPlayerResource(const PlayerData& player, ResourceType type) {
    const auto field = PlayerData::BalanceField(type);
    // A type without a balance field gives 0, as tickets do.
    return field && type != ResourceType::Tickets ? player.*field : 0;
}

std::string HelperFunctions::FormatTime(float seconds) {
    // Fractions are dropped and negative times read as 0, so 3725.9 gives 01:02:05.
    const int whole = std::max(0, FloorToInt(seconds));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

std::string HelperFunctions::FormatNumber(std::int64_t amount) { return Abbreviated(amount, 'k'); }

}  // namespace fairgrove
