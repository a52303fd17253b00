/*
 * Measures how far a list of costs is paid and pays it off bit by bit from a wallet. SpendTick
 * adds to the caller's paid list, which the other two methods read; a type without an entry counts
 * as unpaid.
 */
#include "game/attractions/standalone/ProgressivePayer.h"

#include <algorithm>

namespace fairgrove {
namespace {

int Paid(const PaidList& paid, ResourceType type) {
    const auto entry = std::ranges::find(paid, type, &ResourceProgress::resourceType);
    return entry == paid.end() ? 0 : entry->contributed;
}

}  // namespace

float ProgressivePayer::CalcProgress(const CostList& costs, const PaidList& paid) {
    double total = 0, done = 0;
    for (const auto& [type, cost] : costs) {
        total += std::max(0, cost);
        // Capped for each type, so a surplus in one cannot cover another: costs of 10 and 10 with
        // 15 and 0 paid give 0.5.
        done += std::clamp(Paid(paid, type), 0, std::max(0, cost));
    }
    // With nothing to pay, the progress is complete.
    return total > 0 ? static_cast<float>(done / total) : 1;
}

bool ProgressivePayer::IsFullyFunded(const CostList& costs, const PaidList& paid) {
    return std::ranges::all_of(
        costs, [&paid](const auto& line) { return Paid(paid, line.resourceType) >= line.cost; });
}

// The budget is shared by all types in list order. With a budget of 5 and only 3 of the first type
// in the wallet, 2 are left for the next.
int ProgressivePayer::SpendTick(IWalletService& wallet, const CostList& costs, PaidList& paid, int budget) {
    int spent = 0;
    for (const auto& [type, cost] : costs) {
        if (spent >= budget) break;
        auto entry = std::ranges::find(paid, type, &ResourceProgress::resourceType);
        if (entry == paid.end()) entry = paid.insert(entry, {type});
        const int amount = std::min({wallet.GetBalance(type), cost - entry->contributed, budget - spent});
        // Skips a type that is paid up or that the wallet cannot supply; a payment is entered only
        // once the wallet has accepted it.
        if (amount <= 0 || !wallet.TrySpend(type, amount)) continue;
        entry->contributed += amount;
        spent += amount;
    }
    return spent;
}

}  // namespace fairgrove
