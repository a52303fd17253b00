#pragma once

#include "game/monetisation/boosters/TimedBooster.h"

namespace fairgrove {

/// The stand that multiplies every gain of coins, for a while or for good.
class DoubleIncomeController : public TimedBooster {
public:
    static constexpr std::string_view KeyPermanent = "income_boost_perm";

    float incomeMultiplier = 2;
    Node* mesh = nullptr;  ///< These two go when the boost is made permanent.
    Node* zone = nullptr;

    DoubleIncomeController() : TimedBooster("income_boost_active", "income_boost_end_unix") { minutes = 3; }

    void OnAdPressed() { BuyWithAd(); }
    void OnTicketPressed() { BuyWith(ResourceType::Tickets, ticketCost); }
    void ActivateTimed(int seconds);
    void MakePermanent();

private:
    void OnStart() override { LoadAndResume(); }
    void LoadAndResume();
    void MakePermanentActiveUIAndBoost();
    void Apply(bool on) override;
    void Activate(int seconds) override { ActivateTimed(seconds); }

    bool _permanent = false;
};

}  // namespace fairgrove
