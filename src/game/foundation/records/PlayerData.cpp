/*
 * Maps a resource type to the PlayerData member that holds its balance, so callers can read or
 * write any balance through one pointer to member.
 */
#include "game/foundation/records/PlayerData.h"

#include <array>

namespace fairgrove {

int PlayerData::*PlayerData::BalanceField(ResourceType type) {
    // Entries stand in the numeric order of ResourceType; a swapped pair would credit the wrong
    // balance.
    static constexpr std::array<int PlayerData::*, kResourceTypeCount> kFields{
        &PlayerData::coins, &PlayerData::woods,       &PlayerData::metals,
        &PlayerData::xp,    &PlayerData::electronics, &PlayerData::nutsandbolts,
        &PlayerData::gems,  &PlayerData::tokens,      &PlayerData::tickets};
    const auto index = static_cast<std::size_t>(type);
    return index < kFields.size() ? kFields[index] : nullptr;
}

}  // namespace fairgrove
