#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class Button;

/// A bundle of cash and one of gems that are free once a day, and for an advert after that.
class DailyCashGemOffers : public Component {
public:
    static constexpr std::string_view KEY_CASH = "DailyCash_LastClaimDayStamp";
    static constexpr std::string_view KEY_GEM = "DailyGem_LastClaimDayStamp";
    static constexpr std::string_view KEY_LAST_ROLLOVER = "DailyOffers_LastRolloverDayStamp";

    struct Offer {
        std::string_view key, word;
        Button* button = nullptr;
        Node* freeIcon = nullptr;
        Node* adIcon = nullptr;
        CostList reward;
    };

    Offer cash{KEY_CASH, "CASH"};
    Offer gem{KEY_GEM, "GEMS"};
    bool useLocalTime = false;

    void OnCashPressed() { Claim(cash); }
    void OnGemPressed() { Claim(gem); }
    bool isFreeRewardsCollected() const { return !IsFreeAvailable(KEY_CASH) && !IsFreeAvailable(KEY_GEM); }
    bool IsFreeAvailable(std::string_view key) const;
    void RefreshAll();
    /// Days since the date of the Unix epoch.
    int GetTodayStamp() const;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshAll(); }
    void OnUpdate() override;
    void EnsureRolloverHandled(int today);
    void Claim(const Offer& offer);

    int _lastCheckedDayStamp = -1;
};

}  // namespace fairgrove
