/*
 * Declares the wallet as a component with two interfaces, one for balances and one for rewards. A
 * granted reward goes through the same Add as other gains, so a cash reward is scaled by the
 * income multiplier too.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/wallet/IRewardService.h"
#include "game/foundation/wallet/IWalletService.h"

namespace fairgrove {

class PlayerDataSO;

/// The wallet. It keeps nothing of its own: the balances are fields of the player's record.
class WalletService : public Component, public IWalletService, public IRewardService {
public:
    // Must be set before balances are used, since they are read and written through it.
    PlayerDataSO* playerDataSO = nullptr;

    bool Spend(ResourceType type, int amount) override;
    void Add(ResourceType type, int amount, bool silent = false,
             std::string_view source = "batch-add") override;
    bool HasEnough(ResourceType type, int amount) const override { return GetAmount(type) >= amount; }
    int GetAmount(ResourceType type) const override;
    bool HasEnough(const CostList& costs) const override;
    bool Spend(const CostList& costs) override;
    void Add(const CostList& rewards) override;
    int GetBalance(ResourceType type) const override { return GetAmount(type); }
    // The early return for 0 or less means no event and no save, whereas Spend with 0 goes through
    // Add and causes both.
    bool TrySpend(ResourceType type, int amount) override { return amount <= 0 || Spend(type, amount); }

    void Grant(const RewardItem& reward) override { Add(ToResourceType(reward.type), reward.amount); }
};

}  // namespace fairgrove
