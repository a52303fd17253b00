/*
 * Checks how a funding zone moves resources from the wallet into a cost, in what shares, how often
 * it saves and sounds, and what survives a restart. The first group drives a bare zone, either one
 * SpendTick at a time or by letting the park run after BeginWhilePlayerInside. The second group
 * uses real build and upgrade zones and restarts the park in the middle of the work.
 */
#include "AttractionPark.h"
#include "game/attractions/funding/FundingFillZone.h"
#include "support/EffectsHeard.h"

namespace fairgrove {
namespace {

using enum ResourceType;

/// A zone of its own, with nothing but the park's wallet round it.
class Funding : public testing::Test {
protected:
    void Bind(CostList cost) {
        // The zone keeps its progress in the fixture's own list and reports each save through the
        // callback, so both can be checked from outside.
        zone.Init(Wallet(), std::move(cost), &paid, [this] { ++saves; });
    }
    std::vector<int> Paid() const { return {zone.GetPaid(Coin), zone.GetPaid(Wood), zone.GetPaid(Metal)}; }

    TestPark park{{.coins = 1000, .wood = 1000, .metal = 1000}};
    FundingFillZone& zone = park.app->Scene().AddChild("Zone").Add<FundingFillZone>();
    PaidList paid;
    int saves = 0;
};

TEST_F(Funding, ABudgetIsSharedEvenlyAndItsOddUnitGoesRound) {
    Bind({{Coin, 70}, {Wood, 70}, {Metal, 70}});
    // Ten over three lines is 3 each and one over. The first line gets the odd unit now and the
    // second gets it on the next tick, which makes 7, 7 and 6.
    EXPECT_EQ(zone.SpendTick(10), 10);
    EXPECT_EQ(Paid(), (std::vector{4, 3, 3}));
    zone.SpendTick(10);
    EXPECT_EQ(Paid(), (std::vector{7, 7, 6}));

    zone.ClearSavedProgress();
    Bind({{Coin, 1}, {Wood, 9}});
    EXPECT_EQ(zone.SpendTick(9), 6) << "what a short line leaves is offered only once";
    // The cost is 10 in all and 6 are paid, so even a budget of 100 takes just 4.
    EXPECT_EQ(zone.SpendTick(100), 4);
}

TEST_F(Funding, WaitsForWhatIsMissingAndTakesExactlyTheCost) {
    int funded = 0;
    zone.onFunded.Add(&zone, [&funded] { ++funded; });
    // Electronics is missing from the wallet, so the zone has to wait for it. The negative amount
    // must neither block the funding nor change the metal balance.
    Bind({{Wood, 300}, {Electronics, 4}, {Metal, -5}});
    zone.BeginWhilePlayerInside();
    park.Run(6s);
    EXPECT_EQ(funded, 0);
    EXPECT_LE(saves, 7) << "at most two a second, while there is something to save";

    Wallet().Add(Electronics, 10);
    park.Run(1s);
    EXPECT_EQ(funded, 1);
    EXPECT_EQ(park.Balance(Wood), 700);
    EXPECT_EQ(park.Balance(Electronics), 6);
    EXPECT_EQ(park.Balance(Metal), 1000);
}

TEST_F(Funding, CoinsTickTenTimesASecondAndOnlyWhileSomethingIsPaid) {
    // The cost is twice what the wallet holds, so the payment runs dry and the sound must stop.
    // Adding 50 wood starts it again without the player entering anew.
    Bind({{Wood, 2000}});
    EffectsStarted heard;
    zone.BeginWhilePlayerInside();
    heard.Run(park, 1s);
    EXPECT_EQ(park.Balance(Wood), 0) << "paid in 0.7 s";
    const int ticks = heard.Count("pay");
    EXPECT_GE(ticks, 6);
    EXPECT_LE(ticks, 8);

    heard.Run(park, 1s);
    EXPECT_EQ(heard.Count("pay"), ticks);
    Wallet().Add(Wood, 50);
    heard.Run(park, 0.5s);
    EXPECT_GT(heard.Count("pay"), ticks);
}

TEST_F(Funding, AZoneSwitchedOffInMidPaymentSavesAndCanPayAgain) {
    Bind({{Wood, 300}});
    zone.BeginWhilePlayerInside();
    park.Run(0.2s);
    // Nothing had been saved after 0.2 s, so this one save comes from switching the zone off.
    zone.GetNode().SetActive(false);
    EXPECT_EQ(saves, 1);

    zone.GetNode().SetActive(true);
    zone.BeginWhilePlayerInside();
    EXPECT_TRUE(park.RunUntil([this] { return zone.IsFullyFunded(); }, 10s));
}

TEST_F(Funding, AListenerThatThrowsIsLogged) {
    zone.onFunded.Add(&zone, [] { throw std::runtime_error("no bricks"); });
    // An empty cost is funded as soon as the zone begins, so the listener throws inside that call
    // and no frame is needed.
    Bind({});
    zone.BeginWhilePlayerInside();
    EXPECT_EQ(park.errors.Count("no bricks"), 1);
}

TEST_F(Funding, ACostIsRecognisedInAnyOrderButNotAtAnotherAmount) {
    Bind({{Metal, 50}, {Wood, 300}});
    EXPECT_TRUE(zone.MatchesSignature({{Wood, 300}, {Metal, 50}}));
    EXPECT_FALSE(zone.MatchesSignature({{Wood, 300}, {Metal, 51}}));
}

TEST(FundingKills, NothingIsLostOrGainedAtAnyMomentOfAPayment) {
    AttractionPark park(ObjectName::BoatRide,
                        {.wood = 5000, .plot = AreaStateType::Unlocked, .edit = [](auto& stores) {
                             stores.RidesDataSO->RideData[0].prerequisiteRideData = {{Wood, 5000}};
                         }});
    // The stays end at different moments around the saves. Whatever the moment, the zone's
    // progress and the wallet must be stored in step, or the sum after the restart would not be
    // 5000. Progress may still be 0 after a short stay, but not after 0.6 s or more.
    for (const auto stay : {0.1s, 0.45s, 0.55s, 0.8s, 1.3s}) {
        park.StandIn(park.Part("BuildZone"), stay);
        park.Restart();
        const int paid = park.Part("BuildZone").Get<FundingFillZone>()->GetPaid(Wood);
        EXPECT_EQ(paid + park.Balance(Wood), 5000) << stay.count();
        EXPECT_TRUE(stay < 0.6s || paid > 0) << "the store was held for too long";
    }
}

TEST(FundingKills, AnUpgradeThatWasPaidButNotChosenIsNotPaidAgain) {
    for (const ObjectName kind : {ObjectName::BoatRide, ObjectName::BalloonStand}) {
        AttractionPark park(kind);
        ASSERT_TRUE(park.PayForUpgrade());
        park.Restart();
        // No money is added this time, unlike in PayForUpgrade, so the choice opens on the payment
        // made before the restart.
        ASSERT_TRUE(park.PayIn("UpgradeZone"));
        park.Choose(0);
        park.Restart();
        EXPECT_EQ(park.Record().CurrentIndex(), 1);
    }
}

}  // namespace
}  // namespace fairgrove
