#pragma once

#include <string_view>

#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// The only way that balances change. Every single change raises "onUpdatePlayerData" and saves the player.
class IWalletService {
public:
    virtual ~IWalletService() = default;

    /// False, and nothing changes, when the balance falls short.
    virtual bool Spend(ResourceType type, int amount) = 0;
    /// Gains of coins are scaled by the income multiplier. Balances stop at the int limits.
    virtual void Add(ResourceType type, int amount, bool silent = false,
                     std::string_view source = "batch-add") = 0;
    virtual bool HasEnough(ResourceType type, int amount) const = 0;
    virtual int GetAmount(ResourceType type) const = 0;

    /// Lines that name the same resource count together.
    virtual bool HasEnough(const CostList& costs) const = 0;
    /// All or nothing.
    virtual bool Spend(const CostList& costs) = 0;
    virtual void Add(const CostList& rewards) = 0;

    virtual int GetBalance(ResourceType type) const = 0;
    /// As Spend, but an amount of 0 or less succeeds without a change.
    virtual bool TrySpend(ResourceType type, int amount) = 0;
};

}  // namespace fairgrove
