#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/records/Resources.h"
#include "game/foundation/wallet/IRewardService.h"

namespace fairgrove {

class Text;

/// One milestone on the star bar, with its star count and its first reward.
class MilestoneMarker : public Component {
public:
    enum class VisualState { Locked, Claimable, Claimed };

    int requiredStars = 0;
    Text* rewardAmount = nullptr;
    Text* smallLabel = nullptr;
    Node* claimedMark = nullptr;  ///< Optional.
    PreRequisiteToUnlockRide reward;

    void SetLocked() { Become(VisualState::Locked, "Setting fLocked"); }
    void SetClaimable() { Become(VisualState::Claimable, "Setting for claimable"); }
    void SetClaimed() { Become(VisualState::Claimed, " Claimed"); }
    VisualState State() const { return _state; }
    void SetLabel(std::string text);
    /// Throws std::out_of_range for a type that is no reward.
    void SetReward(RewardType type, int amount);

private:
    void Become(VisualState state, std::string_view logLine);

    VisualState _state = VisualState::Locked;
};

}  // namespace fairgrove
