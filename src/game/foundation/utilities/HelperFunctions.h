#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/records/PlayerData.h"

namespace fairgrove {

struct HelperFunctions {
    /// The balance of anything that a machine can take in, which leaves out tickets.
    static int GetPlayerResource(const PlayerData& player, ResourceType type);
    /// "01:02:05". Hours do not wrap at 24.
    static std::string FormatTime(float seconds);
    /// "999", "1.5k", "2.5M", "1.2B".
    static std::string FormatNumber(std::int64_t amount);
};

}  // namespace fairgrove
