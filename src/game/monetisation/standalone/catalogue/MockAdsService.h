#pragma once

#include "engine/scene/Component.h"
#include "game/monetisation/standalone/catalogue/ShopServices.h"

namespace fairgrove {

/// Adverts that are always ready and count as watched at once.
class MockAdsService : public Component, public IAdsService {
public:
    bool IsRewardedReady(const std::string&) const override { return true; }
    void ShowRewarded(const std::string&, ShopResult onDone) override { onDone(true); }
};

}  // namespace fairgrove
