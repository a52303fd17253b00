#pragma once

#include <string>

#include "game/monetisation/ads/AdConfiguration.h"

namespace fairgrove {

/// Offers a rewarded interstitial from a button.
class RewardedAdButton : public Component {
public:
    std::string buttonName;
    Event<> onRewardedAdComplete;

    void WatchRewardInterAdVideo() {
        AdConfiguration::instance->ShowRewardedInterstitial(this, [this] { onRewardedAdComplete.Raise(); });
    }
};

}  // namespace fairgrove
