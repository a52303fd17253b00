/*
 * Sorts each reward by its kind and writes a log line for it.
 */
#include "game/monetisation/standalone/catalogue/RewardApplier.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace fairgrove {

void RewardApplier::ApplyRewards(const std::vector<RewardEntry>& rewards) {
    if (rewards.empty()) Log::Info("Rewards are null");
    for (const RewardEntry& reward : rewards) {
        // Spaces around a kind are ignored but case counts: " Cash " is known, "cash" draws the
        // warning, and a blank kind is passed over silently.
        const std::string_view kind = Trim(reward.kind);
        if (kind == "Cash" || kind == "Gems" || kind == "CharacterSkin" || kind == "IAPUpgrade") {
            Log::Info("{}", kind);
        } else if (kind == "Tickets" || kind == "NoAds") {
            Log::Info("Tickets");
        } else if (!kind.empty()) {
            Log::Warning("[Shop] Unknown reward kind: {}", kind);
        }
    }
}

}  // namespace fairgrove
