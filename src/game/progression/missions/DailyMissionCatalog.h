#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/wallet/IRewardService.h"

namespace fairgrove {

enum class MissionType { Login, BreakItems, BuildOrUpgrade, WatchAds, VipVisitors };

struct MissionDefinition {
    std::string id;
    std::string title;
    MissionType type = MissionType::Login;
    int targetCount = 0;
    int starsOnComplete = 0;

    JSON_FIELDS(id, title, type, targetCount, starsOnComplete)
};

struct MilestoneDefinition {
    int requiredStars = 0;
    std::vector<RewardItem> rewards;

    JSON_FIELDS(requiredStars, rewards)
};

/// The authored missions, the same every day.
struct DailyMissionCatalog {
    enum class ResetPolicy { Rolling24h, UtcMidnight, LocalMidnight };

    int unlockAtPlayerLevel = 3;
    ResetPolicy resetPolicy = ResetPolicy::LocalMidnight;
    int resetSeconds = 86400;  ///< The length of a day under Rolling24h.
    std::vector<MissionDefinition> missions;
    std::vector<MilestoneDefinition> milestones;  ///< By ascending stars; 32 at most.

    JSON_FIELDS(unlockAtPlayerLevel, resetPolicy, resetSeconds, missions, milestones)
};

}  // namespace fairgrove
