#pragma once

#include <gmock/gmock.h>

#include "content/scenes/ParkLayout.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/gathering/player/PlayerController.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/monetisation/shop/ShopPanelUI.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalStore.h"
#include "support/ReportCapture.h"
#include "support/TestPark.h"

namespace fairgrove {

/// A park in which the player goes shopping.
class PlazaPark : public TestPark {
public:
    using TestPark::TestPark;

    static AdConfiguration& AdService() { return *AdConfiguration::instance; }
    static void SkipTime(Duration time) { WallClock::Simulate(WallClock::Now() + time.count()); }
    /// When a booster's stored run ends, in seconds from now.
    static std::int64_t SecondsLeft(std::string_view key) {
        const std::int64_t end = ParseInt64(Prefs::GetString(key)).value_or(0);
        return std::max<std::int64_t>(0, end - WallClock::NowUnix());
    }

    /// Comes up to that stand afresh and waits for its pop-up.
    void Visit(std::string_view stand) {
        StandAt(layout::kPlayerStart);
        StandIn(Find(stand), 2s);
    }
    void TapAtStand(std::string_view stand, std::string_view button) {
        Tap(*Find(stand).Find(button));
        Run(0.4s);
    }
    bool IsOpen(std::string_view stand) const { return Find(stand).Find("Popup")->LocalScale().x > 0.9f; }

    void OpenShop(ShopPanelUI::Section section) {
        ShopPanelUI::Open(section);
        Run(0.6s);
    }
    bool IsInShop() const { return Find("ShopPanel").IsActive(); }
    void TapAndWait(std::string_view button) {
        Tap(button);
        Run(0.2s);
    }

    /// What a gain of 100 coins brings in now.
    int PayFor100() const {
        const int before = Balance(ResourceType::Coin);
        Wallet().Add(ResourceType::Coin, 100);
        return Balance(ResourceType::Coin) - before;
    }
};

}  // namespace fairgrove
