#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace fairgrove {

/// What it takes to leave one level, and what leaving it brings.
struct XPData {
    int level = 0;
    int cumulativeXP = 0;
    int cashReward = 0;
    int gemsReward = 0;
    std::string unlockAreasAndFeatures;

    JSON_FIELDS(level, cumulativeXP, cashReward, gemsReward, unlockAreasAndFeatures)
};

struct PlayerXPData {
    std::vector<XPData> XPLevelData;  ///< Entry i is level i + 1.

    JSON_FIELDS(XPLevelData)
};

}  // namespace fairgrove
