/*
 * Follows a plot from locked to built: the player pays in the build zone, a choice of cards opens,
 * and the chosen card builds the ride or stall. Cards 0 and 1 are covered by the payment, while
 * card 2 is the free one that may ask for an advert. The tests check the plot's state, the saved
 * record and the wallet together, since a building must appear once, be paid once and bring its
 * reward once.
 */
#include "AttractionPark.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/attractions/plots/SpawnZone.h"
#include "game/foundation/boot/EventManager.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

using enum ResourceType;
using enum AreaStateType;

/// The boat's plot is cleared, and the wallet holds exactly its cost.
TestPark::Setup Cleared(bool pickedBefore) {
    return {
        .wood = 25, .metal = 15, .plot = Unlocked, .task = TaskIds::BuildBoatRide, .edit = [=](auto& stores) {
            // Cost and reward are fixed here so that the sums are known: the wallet's 25 wood and
            // 15 metal go completely, and the 10 wood that remain can only be the reward.
            stores.RidesDataSO->RideData[0].prerequisiteRideData = {{Wood, 25}, {Metal, 15}};
            stores.RidesDataSO->RideData[0].constructedReward = {{Wood, 10}};
            Prefs::SetInt(ItemSelectionUI::kPickedOnceKey, pickedBefore);
        }};
}

TEST(Building, APaidCardBuildsThatStyleForGood) {
    AttractionPark park(ObjectName::BoatRide, Cleared(false));
    ASSERT_TRUE(park.PayIn("BuildZone"));
    park.Choose(1);
    park.Run(0.2s);
    EXPECT_FALSE(park.IsChoosing());

    // Everything below is read after a restart, so it has to come from the save and not from
    // objects that were still in memory.
    park.Restart();
    ASSERT_TRUE(park.Site().IsIn(RideConstructed));
    EXPECT_EQ(park.Balance(Wood), 10);
    EXPECT_EQ(park.Record().colorIndex, 1);
    EXPECT_FALSE(park.Record().CurrentLevel()->takenByAd);
    EXPECT_TRUE(Installer().taskManager->IsCompleted(TaskIds::BuildBoatRide));
    EXPECT_TRUE(park.Find("CounterBuildZone").IsActiveInHierarchy());
    EXPECT_FALSE(park.Part("BuildZone").IsActive());
    EXPECT_FALSE(park.Part("UpgradeZone").IsActive()) << "not before the ticket counter";
}

TEST(Building, TheVeryFirstFreeCardNeedsNoAdvert) {
    AttractionPark park(ObjectName::BoatRide, Cleared(false));
    ASSERT_TRUE(park.PayIn("BuildZone"));
    // No pick was made before, so the free card builds at once, yet the record still marks the
    // level as taken by advert.
    park.Choose(2);
    EXPECT_FALSE(park.Ads().IsFullScreenShowing());
    EXPECT_TRUE(park.Site().IsIn(RideConstructed));
    EXPECT_TRUE(park.Record().CurrentLevel()->takenByAd);
}

TEST(Building, ALaterFreeCardBuildsOnlyForAWholeAdvert) {
    AttractionPark park(ObjectName::BoatRide, Cleared(true));
    ASSERT_TRUE(park.PayIn("BuildZone"));
    park.Choose(2);
    // A skipped advert earns nothing and leaves the plot as it was.
    ASSERT_TRUE(park.SkipAd());
    ASSERT_TRUE(park.Site().IsIn(Unlocked));

    // The wallet held the cost exactly once, so the choice can open a second time only if the
    // first payment still counts.
    ASSERT_TRUE(park.PayIn("BuildZone"));
    park.Choose(2);
    ASSERT_TRUE(park.WatchAd());
    EXPECT_TRUE(park.Site().IsIn(RideConstructed));
    EXPECT_TRUE(park.Record().CurrentLevel()->takenByAd);
    EXPECT_FALSE(park.IsChoosing());
}

TEST(Building, ACardTappedWhileARewardIsOnItsWayBuildsOnce) {
    AttractionPark park(ObjectName::BoatRide, Cleared(true));
    ASSERT_TRUE(park.PayIn("BuildZone"));
    park.Choose(2);
    // Calls the handler directly, because the advert covers the screen at this point. Card 0 wins,
    // and the reward that arrives later must not build a second ride or pay the 10 wood again.
    park.Part("BuildZone").Get<SpawnZone>()->OnOptionSelected({.index = 0});
    ASSERT_TRUE(park.WatchAd());
    EXPECT_EQ(FindAll<RideController>().size(), 1u);
    EXPECT_EQ(park.Balance(Wood), 10);
    EXPECT_EQ(park.Record().colorIndex, 0);
}

TEST(Building, WithoutAnAdvertTheFreeCardSaysSoAndTheOthersStillWork) {
    AttractionPark park(ObjectName::BoatRide, Cleared(true));
    park.RunOutOfAds();
    ASSERT_TRUE(park.PayIn("BuildZone"));
    park.Choose(2);
    park.Run(0.5s);
    // The notice rests above the screen's edge and slides down, so a negative y means that it can
    // be seen.
    EXPECT_LT(UIManager::Instance->NoAd->anchoredPosition.y, 0) << "the notice has not come down";
    park.Choose(0);
    EXPECT_TRUE(park.Site().IsIn(RideConstructed));
}

TEST(Building, ARefusedSpendBuildsNothing) {
    AttractionPark park(ObjectName::BoatRide, {.wood = 500, .plot = Unlocked});
    // The zone has received no payment. The refusal has to leave both the plot's state and the
    // wood untouched.
    EXPECT_FALSE(park.Part("BuildZone").Get<SpawnZone>()->TrySpawn(0, false));
    EXPECT_TRUE(park.Site().IsIn(Unlocked));
    EXPECT_EQ(park.Balance(Wood), 500);
}

TEST(Building, APlotOpensAtItsLevelAndAStallAlwaysWantsItsAdvert) {
    AttractionPark park(ObjectName::BalloonStand, {.task = TaskIds::BuildBoatRide});
    // One level short keeps the plot locked; reaching the level exactly opens it. The level is
    // written straight into the save, so the event must be raised by hand for the plot to notice.
    for (const int below : {1, 0}) {
        SavedPlayer().xpLevel = park.Record().unlockLevel - below;
        EventManager::TriggerEvent(EventsName::OnXPLevelUpdate);
        EXPECT_TRUE(park.Site().IsIn(below ? Locked : ResourceCollection));
    }
    // Skips the clearing work and moves the plot straight to the state in which its build zone can
    // be paid.
    park.Site().DestroySpawnedDestroyed();
    park.Site().TransitionToNextState(Unlocked);
    Wallet().Add(park.Record().buildCost);
    ASSERT_TRUE(park.PayIn("BuildZone"));
    park.Choose(2);
    ASSERT_TRUE(park.WatchAd());
    EXPECT_TRUE(park.Site().IsIn(RideConstructed));
    // Building a stall does not count as unlocking the first ride.
    EXPECT_FALSE(SavedPlayer().isFirstRideUnlocked);
}

TEST(Building, DamagedRecordsStillGiveAParkThatRuns) {
    AttractionPark park(
        ObjectName::BoatRide, AttractionPark::Built([](ScriptableManager& stores) {
            // The damage covers an index too high or negative, lists with no entries, a huge
            // visitor count and a state outside the enum. The boat has both a bad style and a bad
            // level, and must still fill its 8 seats and set off.
            auto& rides = stores.RidesDataSO->RideData;
            rides[0].rideColorIndex = 77;
            rides[0].currentLevel = 99;
            rides[1].currentLevel = -3;
            rides[2].rideLevelData.clear();
            rides[3].rideLevelData[0].perSeatsDatas.clear();
            stores.stallsDataSO->stallData[0].stallLevelDatas.clear();
            stores.stallsDataSO->stallData[1].stallLevelDatas[0].totalVisitors = 2'000'000'000;
            stores.playerData->PlayerData.rideStatuses[4].currentState = static_cast<AreaStateType>(9);
        }));
    EXPECT_EQ(park.StartRun().size(), 8u);
}

}  // namespace
}  // namespace fairgrove
