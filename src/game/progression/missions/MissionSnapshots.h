#pragma once

#include <string>
#include <string_view>

namespace fairgrove {

/// The stored keys of what the missions panel showed last, from which it counts up when it opens again.
namespace MissionSnapshots {

inline constexpr std::string_view kStarsKey = "dm_prev_stars";

inline std::string RowKey(std::size_t mission) { return "dm_prev_row_" + std::to_string(mission) + "_cur"; }

}  // namespace MissionSnapshots

}  // namespace fairgrove
