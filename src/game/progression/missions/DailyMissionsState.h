#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace fairgrove {

struct MissionProgress {
    std::string missionId;
    int current = 0;
    bool completed = false;
    bool starsGranted = false;

    JSON_FIELDS(missionId, current, completed, starsGranted)
};

/// One day of the missions, as it is saved.
struct DailyMissionsState {
    std::string dayKey;  ///< The reset policy's tag and the date, as in "UTC:20260131".
    std::int64_t nextResetUnix = 0;
    int totalStars = 0;
    int claimedMilestoneMask = 0;  ///< Bit i is milestone i.
    bool hasClaimableMilestone = false;
    std::vector<MissionProgress> progress;  ///< In the catalogue's order.

    JSON_FIELDS(dayKey, nextResetUnix, totalStars, claimedMilestoneMask, hasClaimableMilestone, progress)
};

}  // namespace fairgrove
