/*
 * Shows one milestone's label, reward amount and state.
 */
#include "game/progression/missions/MilestoneMarker.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace fairgrove {

void MilestoneMarker::SetLabel(std::string text) { smallLabel->text = std::move(text); }

void MilestoneMarker::SetReward(RewardType type, int amount) {
    static constexpr std::string_view kNames[] = {"Cash", "Gems", "Ticket"};
    // Converted first, so a type that is no reward throws before it is used as an index into
    // kNames.
    reward = {ToResourceType(type), amount};
    Log::Info("type is {} and amount {}", kNames[static_cast<int>(type)], amount);
    rewardAmount->text = std::to_string(amount);
}

void MilestoneMarker::Become(VisualState state, std::string_view logLine) {
    // Refreshing repeats the same state often; only a change gets logged and touches the mark.
    if (std::exchange(_state, state) == state) return;
    Log::Info("{}", logLine);
    if (claimedMark) claimedMark->SetActive(state == VisualState::Claimed);
}

}  // namespace fairgrove
