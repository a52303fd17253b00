#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/Levelled.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// One seat.
struct ListOfSeatData {
    int levelRequiredToUnlockSeat = 0;
    bool isLocked = false;

    JSON_FIELDS(levelRequiredToUnlockSeat, isLocked)
};

/// One group of seats: a boat, a car, a wheel.
struct PerSeatsData {
    std::vector<ListOfSeatData> listOfSeatData;

    JSON_FIELDS(listOfSeatData)
};

struct RideLevelData {
    int level = 0;
    CostList upgradeRideReq;  ///< The cost of reaching this level.
    CostList OnUpgradeReward;
    int totalSeats = 0;
    int maxVisitors = 0;
    int incomePerVisitor = 0;
    bool isRVRide = false;  ///< Taken through the advert card, so riders pay `incomePerVisitorRV`.
    int incomePerVisitorRV = 0;
    float rideDuration = 0;
    std::vector<PerSeatsData> perSeatsDatas;
    std::vector<UpgradeProgress> upgradePaid;

    JSON_FIELDS(level, upgradeRideReq, OnUpgradeReward, totalSeats, maxVisitors, incomePerVisitor, isRVRide,
                incomePerVisitorRV, rideDuration, perSeatsDatas, upgradePaid)
};

/// One ride: its definition and its saved state.
struct RideData : Levelled<RideData, RideLevelData> {
    int rideID = 0;
    std::string rideName;
    bool isUnlocked = false;   ///< Built.
    bool isAutomated = false;  ///< Its operator is hired.
    int UnlockLevel = 0;
    int currentLevel = 0;  ///< An index into `rideLevelData`.
    int rideColorIndex = 0;
    PreRequisiteToUnlockRide helperRequisite;
    CostList prerequisiteRideData;  ///< The build cost.
    CostList constructedReward;
    std::vector<RideLevelData> rideLevelData;
    PaidList spawnPaid;

    JSON_FIELDS(rideID, rideName, isUnlocked, isAutomated, UnlockLevel, currentLevel, rideColorIndex,
                helperRequisite, prerequisiteRideData, constructedReward, rideLevelData, spawnPaid)

    std::vector<RideLevelData>& Levels() { return rideLevelData; }
    int& LevelIndex() { return currentLevel; }
};

}  // namespace fairgrove
