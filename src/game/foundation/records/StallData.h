#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/Levelled.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

struct StallLevelData {
    int level = 0;
    int perObjectPrice = 0;
    int totalVisitors = 0;   ///< Half the length of the line.
    bool isRVStall = false;  ///< Taken through the advert card, so a sale brings `perObjectPriceRV`.
    int perObjectPriceRV = 0;
    CostList upgradeStallReq;  ///< The cost of reaching this level.
    CostList onUpgradeReward;
    std::vector<UpgradeProgress> upgradePaid;

    JSON_FIELDS(level, perObjectPrice, totalVisitors, isRVStall, perObjectPriceRV, upgradeStallReq,
                onUpgradeReward, upgradePaid)
};

/// One stall: its definition and its saved state.
struct StallData : Levelled<StallData, StallLevelData> {
    int stallID = 0;
    std::string stallName;
    int stallCurrentLevel = 0;  ///< An index into `stallLevelDatas`.
    int stallColorIndex = 0;
    bool isAutomated = false;  ///< Its operator is hired.
    int unlockLevel = 0;
    std::vector<StallLevelData> stallLevelDatas;
    CostList unlockRequirement;  ///< The build cost.
    CostList constructedReward;
    PreRequisiteToUnlockRide helperRequisite;
    PaidList spawnPaid;

    JSON_FIELDS(stallID, stallName, stallCurrentLevel, stallColorIndex, isAutomated, unlockLevel,
                stallLevelDatas, unlockRequirement, constructedReward, helperRequisite, spawnPaid)

    std::vector<StallLevelData>& Levels() { return stallLevelDatas; }
    int& LevelIndex() { return stallCurrentLevel; }
};

}  // namespace fairgrove
