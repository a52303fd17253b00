/*
 * Takes attractions through their upgrades and checks what each one costs, changes and rewards.
 * The usual path is PayForUpgrade, which puts the player in the zone and leaves the choice open,
 * and then Choose with the index of a card. Card 2 goes by way of an advert, so WatchAd or SkipAd
 * has to follow before it is settled. Where payment is not the point, a test marks the upgrade as
 * funded and calls OnOptionSelected on the attraction itself.
 */
#include "AttractionPark.h"
#include "engine/animation/Animator.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/upgrades/ItemPopupUI.h"
#include "game/attractions/upgrades/RideUpgrade.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/tasks/TaskManager.h"
#include "support/EffectsHeard.h"

namespace fairgrove {
namespace {

using enum ResourceType;

TEST(Upgrading, EachLevelIsPaidCountedAndLaidOutOnce) {
    struct Case {
        ObjectName kind;
        std::vector<int> places;  ///< In the line, after each upgrade.
    };
    for (const auto& [kind, places] :
         {Case{ObjectName::RollerCoaster, {8, 12, 16}}, Case{ObjectName::BalloonStand, {6, 8}}}) {
        SCOPED_TRACE(NameOf(kind));
        auto setup = AttractionPark::Built();
        setup.task = TaskIds::BuildTicketingCounter;
        AttractionPark park(kind, setup);
        // The share of the park's capacity that does not come from this attraction. It stays the
        // same, so after the coaster's first upgrade the total must be this plus 8.
        const int others = Installer().parkCapacity->maxCapacity - park.Open().GetMaxQueueSize();
        for (int level = 1; level <= std::ssize(places); ++level) {
            // Checked before each upgrade, so the task may not be completed until the last one is
            // done.
            EXPECT_FALSE(Installer().taskManager->IsCompleted(AttractionTasks::Of(kind).fullyUpgrade));
            // The zone takes no payment for the next level until the player has stepped out of it.
            park.StepAside();
            ASSERT_TRUE(park.PayForUpgrade());
            // Alternates between cards 1 and 0, so that the recorded colour has to change with
            // each upgrade.
            park.Choose(level % 2);
            EXPECT_EQ(park.Record().CurrentIndex(), level);
            EXPECT_EQ(park.Record().colorIndex, level % 2);
            EXPECT_EQ(park.MissionCount("build_or_upgrade"), level);
            EXPECT_EQ(Installer().parkCapacity->maxCapacity, others + places[level - 1]);
        }
        EXPECT_TRUE(Installer().taskManager->IsCompleted(AttractionTasks::Of(kind).fullyUpgrade));
        EXPECT_FALSE(park.Part("UpgradeZone").IsActive());
    }
}

TEST(Upgrading, EachZoneShowsTheBackdropOfItsAttractionAndNoOther) {
    AttractionPark park(ObjectName::BoatRide);
    const auto shown = [&park](ObjectName kind) {
        // Each plot is found by the name of its kind, so one park serves to check all the
        // attractions.
        const RideUpgrade& zone = *park.Find(std::string(NameOf(kind)) + "Plot").GetInChildren<RideUpgrade>();
        // The highest index expected below is 4, which needs at least five backdrops.
        EXPECT_GE(zone.bgs.size(), 5u);
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(zone.bgs); ++i) {
            if (zone.bgs[i]->IsActiveInHierarchy()) shown.push_back(i);
        }
        return shown;
    };
    using enum ObjectName;
    const std::vector<int> none;
    for (const auto& [kind, backdrops] : {std::pair(BoatRide, std::vector{1}),
                                          {RollerCoaster, {1}},
                                          {FerrisWheel, {2}},
                                          {BumperCars, {3}},
                                          {MerryGoRound, {4}},
                                          {BalloonStand, {2}},
                                          {IceCreamStand, none},
                                          {PopCornStand, none}}) {
        EXPECT_EQ(shown(kind), backdrops) << NameOf(kind);
    }

    ASSERT_TRUE(park.PayForUpgrade());
    park.Choose(0);
    // The zone now offers another level, and its backdrop must not change or be joined by a
    // second.
    park.StepAside(1s);
    EXPECT_EQ(shown(BoatRide), std::vector{1}) << "bound to the following level";
}

TEST(Upgrading, PayingTicksAndTheChoiceOpensWithASound) {
    AttractionPark park(ObjectName::BoatRide);
    Wallet().Add(park.Record().NextLevel()->cost);
    EffectsStarted heard;
    // No time passes here, so listening starts before the first payment tick.
    park.StandIn(park.Part("UpgradeZone"), 0s);
    ASSERT_TRUE(park.RunUntil([&heard] {
        heard.Listen();
        return AttractionPark::IsChoosing();
    }));
    EXPECT_GE(heard.Count("pay"), 3);
    EXPECT_EQ(heard.Count("window_open"), 1);
    // The window must sound last, after all the ticks.
    EXPECT_EQ(heard.keys.back(), "window_open");
    // A further second would bring out a sound that repeats while the window stays open.
    heard.Run(park, 1s);
    EXPECT_EQ(heard.Count("window_open"), 1);
}

TEST(Upgrading, TheNextLevelTakesNothingUntilThePlayerHasSteppedOut) {
    AttractionPark park(ObjectName::BoatRide);
    ASSERT_TRUE(park.PayForUpgrade());
    park.Choose(0);
    // The player is still in the zone after choosing, so this money must lie untouched for 2 s.
    // After stepping out and back in, all 100 coins go towards the next level.
    Wallet().Add(Coin, 100);
    park.Run(2s);
    EXPECT_EQ(park.Balance(Coin), 100);
    park.StepAside();
    park.StandIn(park.Part("UpgradeZone"), 2s);
    EXPECT_EQ(park.Balance(Coin), 0);
}

TEST(Upgrading, EachPathPaysItsOwnRewardAndOnlyARidesAdvertCounts) {
    struct Case {
        ObjectName kind;
        int card, gems, adverts;
    };
    for (const auto& [kind, card, gems, adverts] :
         {Case{ObjectName::BoatRide, 0, 1, 0}, Case{ObjectName::BoatRide, 2, 20, 1},
          Case{ObjectName::BalloonStand, 0, 20, 0}, Case{ObjectName::BalloonStand, 2, 20, 0}}) {
        SCOPED_TRACE(testing::Message() << NameOf(kind) << ", card " << card);
        AttractionPark park(kind, AttractionPark::Built([](ScriptableManager& stores) {
                                // One edit serves all four cases, so it prepares both a ride and a
                                // stall.
                                RideData& ride = stores.RidesDataSO->RideData[0];
                                StallData& stall = stores.stallsDataSO->stallData[0];
                                ride.currentLevel = stall.stallCurrentLevel = 1;
                                // Different sums tell which entry was paid out: 1 gem is entry 0
                                // and 20 gems is entry 1. From level 1, a ride gives entry 0 for
                                // an ordinary card and entry 1 for the advert, while a stall gives
                                // entry 1 either way.
                                ride.rideLevelData[0].OnUpgradeReward =
                                    stall.stallLevelDatas[0].onUpgradeReward = {{Gems, 1}};
                                ride.rideLevelData[1].OnUpgradeReward =
                                    stall.stallLevelDatas[1].onUpgradeReward = {{Gems, 20}};
                            }));
        ASSERT_TRUE(park.PayForUpgrade());
        park.Choose(card);
        // There is an advert to watch only after card 2, so the result has to match the card.
        EXPECT_EQ(park.WatchAd(), card == 2);
        EXPECT_EQ(park.Balance(Gems), gems);
        // Only the ride's advert counts towards the mission; the stall's leaves it at 0.
        EXPECT_EQ(park.MissionCount("watch_ads"), adverts);
        EXPECT_EQ(park.Record().CurrentLevel()->takenByAd, card == 2);
    }
}

TEST(Upgrading, AnAdvertThatIsSkippedOrMissingLeavesThePaidChoiceToBeMade) {
    AttractionPark park(ObjectName::BoatRide);
    ASSERT_TRUE(park.PayForUpgrade());
    // The advert already at hand can still be shown and skipped, but no other follows it. The
    // second choice of card 2 therefore finds none.
    park.Ads().fills = false;
    park.Choose(2);
    ASSERT_TRUE(park.SkipAd());
    EXPECT_EQ(park.Record().CurrentIndex(), 0);

    park.StepAside();
    ASSERT_TRUE(park.PayIn("UpgradeZone"));
    park.Choose(2);
    park.Run(1s);
    // With no advert to show, the choice stays open, and an ordinary card can still complete the
    // upgrade.
    ASSERT_TRUE(park.IsChoosing());
    park.Choose(0);
    EXPECT_EQ(park.Record().CurrentIndex(), 1);
}

TEST(Upgrading, OneThatIsNeitherPaidNorAffordableListsItsCostAndChangesNothing) {
    AttractionPark park(ObjectName::BoatRide);
    // Nothing has been paid and the wallet cannot cover the cost, so the list of costs opens in
    // place of the choice.
    park.Open().OfferUpgrade();
    EXPECT_TRUE(WindowsManager::Get->GetWindow<ItemPopupUI>()->IsShown());
    EXPECT_FALSE(park.IsChoosing());
    // Goes past the window to show that the attraction itself refuses an unpaid upgrade, and gives
    // no reward for it.
    park.Open().OnOptionSelected({.index = 1});
    EXPECT_EQ(park.Record().CurrentIndex(), 0);
    EXPECT_EQ(park.Balance(Gems), 0);
}

TEST(Upgrading, InMidRunOrMidReleaseItStrandsNobodyAndTheRideRunsAgain) {
    for (const ObjectName kind : kRides) {
        AttractionPark park(kind);
        RideController& ride = park.Ride();
        // Both moments are tried on the same park, so the second upgrade builds on the first.
        for (const bool inRelease : {false, true}) {
            SCOPED_TRACE(testing::Message() << NameOf(kind) << (inRelease ? " in release" : " in run"));
            const auto riders = park.StartRun();
            park.StepAside(1s);
            // The motion has stopped but the ride is still busy letting its riders off.
            if (inRelease) park.RunUntil([&ride] { return !ride.rideMotion->IsPlaying(); });
            ASSERT_TRUE(ride.IsBusy());
            ride.SetUpgradeFundedViaDrain(true);
            ride.OnOptionSelected({.index = inRelease ? 2 : 1});
            park.Step();
            EXPECT_TRUE(riders.back()->GetNode().IsActiveInHierarchy());
            // The upgrade may not hide a rider who is still seated, or break the sitting pose.
            EXPECT_EQ(riders.back()->animator->CurrentState(), "Sit");

            // The count reaches 0 only if every rider gets off and finds the way out.
            EXPECT_TRUE(park.RunUntil([] { return Installer().parkCapacity->current == 0; }, 120s));
            // More seats than this run carried shows that the upgrade did take effect.
            EXPECT_GT(ride.totalAvailableSeats, std::ssize(riders));
        }
        // A last run shows that the ride still works with its new seats.
        park.StartRun();
    }
}

}  // namespace
}  // namespace fairgrove
