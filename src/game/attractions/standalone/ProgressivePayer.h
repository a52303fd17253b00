#pragma once

#include "game/foundation/wallet/IWalletService.h"

namespace fairgrove {

/// Pays a cost list greedily, one line after another.
struct ProgressivePayer {
    static float CalcProgress(const CostList& costs, const PaidList& paid);
    static bool IsFullyFunded(const CostList& costs, const PaidList& paid);
    /// Returns how much of `budget` it spent.
    static int SpendTick(IWalletService& wallet, const CostList& costs, PaidList& paid, int budget);
};

}  // namespace fairgrove
