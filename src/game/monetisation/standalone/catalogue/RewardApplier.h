#pragma once

#include "game/monetisation/standalone/catalogue/ShopServices.h"

namespace fairgrove {

/// Logs rewards, and credits nothing.
class RewardApplier : public IRewardApplier {
public:
    void ApplyRewards(const std::vector<RewardEntry>& rewards) override;
};

}  // namespace fairgrove
