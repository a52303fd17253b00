#pragma once

#include <vector>

#include "game/foundation/records/Resources.h"

namespace fairgrove {

enum class RewardType { Cash, Gems, Ticket };

/// Throws std::out_of_range for a number that is no reward.
ResourceType ToResourceType(RewardType reward);

/// One reward of a daily-missions milestone.
struct RewardItem {
    RewardType type = RewardType::Cash;
    int amount = 0;

    JSON_FIELDS(type, amount)
};

/// The daily missions' way to pay.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    virtual void Grant(const RewardItem& reward) = 0;
    void GrantMany(const std::vector<RewardItem>& rewards) {
        for (const RewardItem& reward : rewards) Grant(reward);
    }
};

}  // namespace fairgrove
