#pragma once

#include "game/monetisation/boosters/TimedBooster.h"

namespace fairgrove {

class PlayerController;

/// The stand that makes the player faster. It multiplies whatever the saved speed is at the time.
class SpeedBoostController : public TimedBooster {
public:
    static constexpr std::string_view KeyMult = "speed_boost_mult";

    PlayerController* player = nullptr;
    float boostMultiplier = 1.5f;
    bool extendIfReused = true;
    int gemCost = 10;

    SpeedBoostController() : TimedBooster("speed_boost_active", "speed_boost_end_unix") { minutes = 2; }

    void OnWatchAd() { BuyWithAd(); }
    void OnBuyWithGems() { BuyWith(ResourceType::Gems, gemCost); }
    void OnBuyWithTicket() { BuyWith(ResourceType::Tickets, ticketCost); }
    void ActivateOrExtend(int seconds);

private:
    void OnStart() override { SaveState(Resume()); }
    void Apply(bool on) override;
    void Activate(int seconds) override { ActivateOrExtend(seconds); }
    void SaveState(bool active) override;
};

}  // namespace fairgrove
