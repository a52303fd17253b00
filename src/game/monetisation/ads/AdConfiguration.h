#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// The game's one ad service. Every call does nothing until its format is switched on and ready.
class AdConfiguration : public Component {
public:
    static inline Ref<AdConfiguration> instance;

    /// Shows a rewarded advert and, when it has been watched, calls `onReward` on the next frame. When none
    /// is ready, or it fails or is closed early, `onNoReward` is called on the next frame instead.
    /// Neither runs once `owner` is destroyed.
    void ShowRewarded(const Object* owner, Action onReward, Action onNoReward = {});
    bool GetRewardedAdStatus() const;

    void ShowBanner();
    void HideBanner();
};

}  // namespace fairgrove
