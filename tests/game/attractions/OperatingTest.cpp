/*
 * Plays out the running of attractions in a park: visitors queue and pay, a ride boards and runs,
 * an operator is hired, and the player watches a run. A test puts the player on a zone with
 * StandIn, lets game time pass, and then reads the takings, the wallet or the ride's own state.
 * The player stays on a zone until StepAside, so whatever happens after StandIn may still be the
 * player's doing. Part, Record and Takings follow the park's kind, which one test changes as it
 * goes.
 */
#include "AttractionPark.h"
#include "engine/ui/Text.h"
#include "game/attractions/operators/HelperNPC.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/missions/DailyMissionsPanel.h"
#include "support/EffectsHeard.h"

namespace fairgrove {
namespace {

using enum ResourceType;

// A plain function, so that it can be handed to RunUntil as it stands or turned round with
// std::not_fn.
bool IsWatching() { return CameraManager::instance->IsSpectating(); }

TEST(Operating, ARideBoardsUntilItIsFullAndAgainOnlyWhenItIsEmpty) {
    AttractionPark park(ObjectName::BoatRide);
    RideController& ride = park.Ride();
    const int fare = park.Record().CurrentLevel()->income;
    // Four visitors make two full loads for two seats, so the second pair has to wait for the
    // first to be let off.
    park.Queue(4);
    EXPECT_FALSE(ride.HasAvailableQueueSlot());

    // Long enough for one boarding but not for two: the sign reads 1/2 and one fare is in. The
    // player then stays in the zone and goes on boarding.
    park.StandIn(park.Part("ServiceZone"), 2.3s);
    EXPECT_EQ(ride.visitorsCount->text, "1/2");
    EXPECT_EQ(park.Takings(), fare);
    ASSERT_TRUE(park.RunUntil([&ride] { return ride.IsBusy(); }));
    ASSERT_TRUE(park.RunUntil([&ride] { return !ride.IsBusy(); }));
    // Once the first run is over the seats are empty and the takings still stand at two fares, so
    // nobody from the second pair got on early.
    EXPECT_EQ(ride.visitorsCount->text, "0/2");
    EXPECT_EQ(park.Takings(), 2 * fare);
    // The park's count falls to 0 only when all four have gone, by which time the second pair must
    // have paid as well.
    EXPECT_TRUE(park.RunUntil([] { return Installer().parkCapacity->current == 0; }, 120s));
    EXPECT_EQ(park.Takings(), 4 * fare);
}

TEST(Operating, EachRiderThePlayerBoardsSoundsButAnOperatorBoardsQuietly) {
    for (const bool hired : {false, true}) {
        SCOPED_TRACE(hired ? "hired" : "by hand");
        AttractionPark park(ObjectName::BoatRide);
        if (hired) {
            park.StandIn(park.Part("OperatorSpot"), 2s);
            park.Tap("HireForFree");
            ASSERT_TRUE(park.Open().IsAutomated());
            park.StepAside();
        }
        park.Queue(2);
        // Created after the hiring and the queueing, so that only sounds from the boarding itself
        // are counted.
        EffectsStarted heard;
        // No time passes here, so listening begins before the first rider can board.
        if (!hired) park.StandIn(park.Part("ServiceZone"), 0s);
        ASSERT_TRUE(park.RunUntil([&park, &heard] {
            // Sounds are gathered at each check that RunUntil makes, not once at the end.
            heard.Listen();
            return park.Ride().CustomerCount() == 2;
        }));
        EXPECT_EQ(heard.Count("board"), hired ? 0 : 2);
    }
}

TEST(Operating, WalkingOffAbandonsAFillAndAVipPaysFourfold) {
    for (const auto& [kind, fill] :
         {std::pair(ObjectName::BoatRide, 2.0s), std::pair(ObjectName::PopCornStand, 3.0s)}) {
        SCOPED_TRACE(NameOf(kind));
        AttractionPark park(kind);
        park.Record().CurrentLevel()->takenByAd = true;
        park.Queue(1).front()->isVIP = true;
        // Two broken-off fills add up to more than a whole one: 2 x 1.7 s against 2.0 s for the
        // ride, 2 x 2.7 s against 3.0 s for the stall. If progress survived stepping aside, the
        // second attempt would pay.
        for (int attempt = 0; attempt < 2; ++attempt) {
            park.StandIn(park.Part("ServiceZone"), fill - 0.3s);
            park.StepAside(1s);
        }
        EXPECT_EQ(park.Takings(), 0);
        park.StandIn(park.Part("ServiceZone"), fill + 0.3s);
        // The level was marked as taken by advert, so the fourfold fare is reckoned from
        // incomeByAd.
        EXPECT_EQ(park.Takings(), 4 * park.Record().CurrentLevel()->incomeByAd);
    }
}

TEST(Operating, EveryOperatorIsPaidOnceAndThenWorksAloneAlsoAfterARestart) {
    AttractionPark park(ObjectName::BoatRide);
    for (const layout::Plot& plot : layout::kPlots) {
        SCOPED_TRACE(NameOf(plot.kind));
        park.kind = plot.kind;
        const int price = park.Record().helperPrice;
        // Tops the wallet up to exactly twice the price, whatever the previous plot left in it. A
        // second charge would therefore show.
        Wallet().Add(Coin, 2 * price - park.Balance(Coin));
        park.StandIn(park.Part("OperatorSpot"), 2s);
        park.Tap(plot.kind == ObjectName::BoatRide ? "HireForFree" : "HireWithCoins");
        ASSERT_TRUE(park.Open().IsAutomated());
        // Asks for the same hire again, past the button. The balance must still be 2 x price -
        // price = price.
        park.Part("Operator").Get<HelperNPC>()->UnlockWithCoins();
        EXPECT_EQ(park.Balance(Coin), price);
        // With the player out of the way, takings can come only from the operator's work.
        park.StepAside();
        park.Queue(1);
        EXPECT_TRUE(park.RunUntil([&park] { return park.Takings() > 0; }, 10s));
    }
    // The kind is still that of the last plot in the loop, so that is the attraction checked after
    // the restart.
    park.Restart();
    park.Queue(1);
    EXPECT_TRUE(park.RunUntil([&park] { return park.Takings() > 0; }, 5s));
}

TEST(Operating, AnOperatorWantsHisWholePriceOrAWholeAdvert) {
    AttractionPark park(ObjectName::BalloonStand);
    // One coin short of the price, so that the first tap has to be refused.
    Wallet().Add(Coin, park.Record().helperPrice - 1);
    const auto approachAndTap = [&park](std::string_view button) {
        // Stepping out first makes each approach a new entry into the spot.
        park.StepAside();
        park.StandIn(park.Part("OperatorSpot"), 2s);
        park.Tap(button);
    };
    approachAndTap("HireWithCoins");
    approachAndTap("HireWithAd");
    ASSERT_TRUE(park.SkipAd());
    EXPECT_FALSE(park.Open().IsAutomated());

    approachAndTap("HireWithAd");
    ASSERT_TRUE(park.WatchAd());
    EXPECT_TRUE(park.Open().IsAutomated());
    // Neither the refused purchase nor the advert may touch the coins.
    EXPECT_EQ(park.Balance(Coin), park.Record().helperPrice - 1);
}

TEST(Spectating, PaysUntilTheWatchedRideEndsAndCanBeTakenUpAgain) {
    AttractionPark park(ObjectName::FerrisWheel);
    EXPECT_FALSE(park.Part("SpectateZone").IsActive());
    park.StartRun();
    park.StandIn(park.Part("SpectateZone"), 3.3s);
    ASSERT_TRUE(IsWatching());
    EXPECT_EQ(park.Balance(Coin), CameraManager::instance->spectateAmount);

    park.Tap("StopWatching");
    EXPECT_FALSE(IsWatching());
    // The player has not left the zone, so standing there is enough to start watching again.
    ASSERT_TRUE(park.RunUntil(IsWatching, 2.3s));
    // Names another ride's camera state, which must not end the watching of this one.
    CameraManager::instance->ExitIfWatching(cameraStates::boatRide);
    EXPECT_TRUE(IsWatching());

    park.RunUntil([&park] { return !park.Ride().rideMotion->IsPlaying(); });
    EXPECT_FALSE(IsWatching());
    EXPECT_TRUE(GamePlayUI::IsOnScreen());
}

TEST(Spectating, TheEndOfTheRunLeavesAWindowOpenThatCameUpMeanwhile) {
    AttractionPark park(ObjectName::BoatRide);
    park.StartRun();
    park.StandIn(park.Part("SpectateZone"), 2.3s);
    ASSERT_TRUE(IsWatching());
    // Opened while the run is still being watched. Going back to the normal view at the end must
    // not close it.
    UIManager::OpenDailyMissioPanel();
    ASSERT_TRUE(park.RunUntil(std::not_fn(IsWatching)));
    EXPECT_TRUE(WindowsManager::Get->GetWindow<DailyMissionsPanel>()->IsShown());
}

TEST(LongOperating, AfterAnHourEveryAttractionStillEarnsAndEveryVisitorIsCounted) {
    auto setup = AttractionPark::Built([](ScriptableManager& stores) {
        for (RideData& ride : stores.RidesDataSO->RideData) ride.isAutomated = true;
        for (StallData& stall : stores.stallsDataSO->stallData) stall.isAutomated = true;
        stores.ticketCounterSO->ticketCounterData.Gate(1)->isActive = true;
    });
    setup.counter = true;
    AttractionPark park(ObjectName::BoatRide, setup);
    for (int period = 0; period < 6; ++period) {
        park.Run(10min);
        for (Attraction* attraction : FindAll<Attraction>()) {
            EXPECT_GT(attraction->ticketCashPile->TotalAmount(), 0)
                << attraction->GetName() << ", " << period;
            // Emptied after each of the six periods of ten minutes, so that every attraction has
            // to earn anew in each of them.
            attraction->ticketCashPile->ResetPile();
            // Marks the upgrade as paid without spending anything; an option chosen for an unpaid
            // upgrade changes nothing. The cards then go round as 0, 1, 2.
            attraction->SetUpgradeFundedViaDrain(true);
            if (attraction->RawData().CanUpgrade()) attraction->OnOptionSelected({.index = period % 3});
        }
    }
    // Visitors still queueing at a gate exist as agents but are not yet counted in the park, so
    // they are taken off before comparing.
    auto inside = std::ssize(FindAll<VisitorAgent>());
    for (const GateQueue& gate : TicketQueueManager::Instance->Gates()) inside -= gate.queue.size();
    EXPECT_EQ(Installer().parkCapacity->current, inside);
}

}  // namespace
}  // namespace fairgrove
