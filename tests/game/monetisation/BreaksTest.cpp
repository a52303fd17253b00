/*
 * Times the commercial breaks: a timer runs out, a notice warns for two seconds, the advert opens,
 * and the next interval follows. BreakPark shortens the intervals so that whole cycles fit into a
 * short run, while the first test keeps the game's own. Open windows, rewarded adverts and
 * repeated warnings are then put in the way to see which clock stops, goes on or starts over.
 */
#include "PlazaPark.h"
#include "engine/core/Time.h"
#include "game/foundation/windows/UIManager.h"
#include "game/monetisation/ads/CommercialAd.h"
#include "game/monetisation/ads/CommercialBreakWindow.h"

namespace fairgrove {
namespace {

/// A park whose breaks come 10 s after it has booted and then every 20 s.
class BreakPark : public PlazaPark {
public:
    explicit BreakPark(std::string_view task = "upgrade_player") : PlazaPark({.task = task}) {
        CommercialAd& timer = *Installer().commercialAd;
        timer.firstDuration = 10;
        timer.secondDuration = 20;
        // The stopwatch already started at boot is stopped and Init called again, so that counting
        // begins afresh with the short durations set above.
        timer.StopStopWatch();
        timer.Init(true);
    }

    static CommercialBreakWindow& Notice() { return *UIManager::Instance->commercialBreakWindow; }
    static bool IsWarning() { return Notice().CanvasGroup->alpha > 0; }

    /// Real seconds; 30 when it never happens.
    double TimeUntil(const std::function<bool()>& happens) {
        const double start = Time::RealNow();
        // The result is dropped on purpose: a timeout gives about 30, outside the ranges the tests
        // accept.
        RunUntil(happens, 30s);
        return Time::RealNow() - start;
    }
    double TimeUntilAdvert() {
        return TimeUntil([this] { return Ads().IsFullScreenShowing(); });
    }
    void EarnAReward() {
        AdService().ShowRewarded(&Installer(), {});
        EXPECT_TRUE(WatchAd());
    }
};

TEST(Breaks, TheFirstComesThreeMinutesIntoAGameWhoseBoatIsUpgraded) {
    PlazaPark park({.task = "upgrade_player"});
    EXPECT_FALSE(park.RunUntil(BreakPark::IsWarning, 170s));
    EXPECT_TRUE(park.RunUntil(BreakPark::IsWarning, 11s));
}

TEST(Breaks, NoneComesBeforeThatUpgradeEvenAfterAReward) {
    BreakPark park("upgrade_boat_ride");
    park.EarnAReward();
    // Longer than either interval, so a break that was merely late would still be caught.
    EXPECT_FALSE(park.RunUntil(BreakPark::IsWarning, 25s));
}

TEST(Breaks, WarnForTwoSecondsAndComeAgainAfterTheSecondInterval) {
    BreakPark park;
    for (const double interval : {10, 20, 20}) {
        EXPECT_NEAR(park.TimeUntil(BreakPark::IsWarning), interval, 0.2);
        EXPECT_NEAR(park.TimeUntilAdvert(), 2, 0.1);
        EXPECT_FALSE(park.IsWarning());
        ASSERT_TRUE(park.WatchAd());
    }
}

TEST(Breaks, WaitWhileAWindowIsOpen) {
    BreakPark park;
    park.OpenShop(ShopPanelUI::Section::Cash);
    EXPECT_FALSE(park.RunUntil(BreakPark::IsWarning, 12s));
    park.Tap("Close");
    park.Run(1s);
    ASSERT_TRUE(park.IsWarning());

    park.OpenShop(ShopPanelUI::Section::Cash);
    park.Run(5s);
    park.Tap("Close");
    // The warning had run for about 1 of its 2 s when the shop opened. The 5 s in the shop do not
    // count, so about 1 s is left.
    EXPECT_NEAR(park.TimeUntilAdvert(), 1, 0.15);
}

TEST(Breaks, ARewardKeepsTheTimeCountedButCallsOffAWarning) {
    BreakPark park;
    park.EarnAReward();
    // The reward moves the wait on to the 20 s interval, and the seconds spent watching already
    // count towards it.
    EXPECT_NEAR(park.TimeUntil(BreakPark::IsWarning), 20 - LocalAds::kSecondsToWatch, 0.4);
    park.EarnAReward();
    EXPECT_FALSE(park.IsWarning());
    // The cancelled warning is not resumed: a full 20 s interval passes, then a new 2 s warning.
    EXPECT_NEAR(park.TimeUntilAdvert(), 22, 0.3);
}

TEST(Breaks, ASecondWarningReplacesTheFirst) {
    BreakPark park;
    park.AdService().LoadInterstitial();
    park.Run(1.5s);
    park.Notice().Show();
    // Had the first warning gone on, its advert would come after only 0.5 s.
    EXPECT_NEAR(park.TimeUntilAdvert(), 2, 0.1);
}

}  // namespace
}  // namespace fairgrove
