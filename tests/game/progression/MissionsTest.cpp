/*
 * Exercises the daily missions from the reports that feed them to the stars, milestones and window
 * that show them. The first tests use a bare app and a catalogue of two missions, and call
 * Initialize again to read the saved day back as a new launch would. The later ones run a whole
 * park with its own catalogue. The simulated clock decides when a day ends, so tests move it to
 * the edge of the reset instead of waiting.
 */
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/windows/UIManager.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/progression/missions/DailyMissionRedDotNotifier.h"
#include "game/progression/missions/DailyMissions.h"
#include "game/progression/missions/DailyMissionsPanel.h"
#include "game/progression/missions/MilestoneBar.h"
#include "game/progression/missions/MilestoneMarker.h"
#include "game/progression/missions/MissionReports.h"
#include "game/progression/missions/MissionRow.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using Policy = DailyMissionCatalog::ResetPolicy;

DailyMissionService& Today() { return *DailyMissions::Service(); }

DailyMissionCatalog TwoMissions(Policy policy = Policy::UtcMidnight) {
    // Three ads earn 5 stars and one VIP visitor earns 7. The reset length of 3600 seconds matters
    // to the rolling policy alone.
    return {.resetPolicy = policy,
            .resetSeconds = 3600,
            .missions = {{"watch_ads", "", MissionType::WatchAds, 3, 5},
                         {"vip_visitors", "", MissionType::VipVisitors, 1, 7}}};
}

TEST(Missions, ADayEndsByItsPolicyAcrossADaylightSavingChange) {
    // The day starts at 00:30 UTC. Rolling adds the configured hour and ends at 01:30. Clocks in
    // the test's zone go forward at 01:00 UTC that day, so the next local midnight is 22:00 UTC,
    // where the winter offset would have given 23:00.
    const std::pair<Policy, const char*> ends[] = {{Policy::Rolling24h, "2026-03-29T01:30:00Z"},
                                                   {Policy::UtcMidnight, "2026-03-30T00:00:00Z"},
                                                   {Policy::LocalMidnight, "2026-03-29T22:00:00Z"}};
    for (const auto& [policy, end] : ends) {
        SCOPED_TRACE(end);
        App app({.simulatedNow = WallClock::ParseIso("2026-03-29T00:30:00Z")});
        WallClock::SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
        DailyMissions::Initialize(TwoMissions(policy));
        for (int i = 0; i < 5; ++i) ReportAdWatched();
        // Five reports stop at the target of three.
        EXPECT_EQ(Today().GetProgress(0).current, 3);
        EXPECT_EQ(Today().NextResetUnix(), *WallClock::ParseIso(end));
        // One second before the end the 5 stars are still read back; at the exact second of the
        // reset they are gone.
        for (const auto& [seconds, stars] : {std::pair(-1, 5), std::pair(0, 0)}) {
            WallClock::Simulate(*WallClock::ParseIso(end) + seconds);
            DailyMissions::Initialize(TwoMissions(policy));
            EXPECT_EQ(Today().TotalStars(), stars);
        }
    }
}

TEST(Missions, OneThatTheSavedDayLacksIsNotCounted) {
    App app({.simulatedNow = 1'780'000'000});
    DailyMissionCatalog older = TwoMissions();
    older.missions.pop_back();
    // This saves a day that holds just the ad mission. The second call comes within the same day,
    // so the added mission has no saved entry to count on.
    DailyMissions::Initialize(older);
    DailyMissions::Initialize(TwoMissions());
    ReportVipApproved();
    EXPECT_FALSE(Today().IsMissionComplete("vip_visitors"));
}

TEST(Missions, EveryReportReachesItsMissionAndANewDayBeginsOnFocus) {
    TestPark park({.level = 4});
    const Node& dot = *park.Find("MissionsButton").Get<DailyMissionRedDotNotifier>()->redDot;
    ReportItemBroken();
    ReportBuildOrUpgrade();
    ReportAdWatched();
    ReportVipApproved();
    // Four reports were made by hand; the login mission has counted the start itself.
    for (std::size_t i = 0; i < Today().Missions().size(); ++i)
        EXPECT_EQ(Today().GetProgress(i).current, 1) << i;
    EXPECT_TRUE(dot.IsActive());
    UIManager::OpenDailyMissioPanel();
    park.Tap("Close");
    EXPECT_FALSE(dot.IsActive());

    park.app->SetFocused(false);
    // The clock passes the reset while the app is out of focus, so regaining focus has to start
    // the new day. Login then counts again at once, which lights the dot.
    WallClock::Simulate(static_cast<double>(Today().NextResetUnix()));
    park.app->SetFocused(true);
    park.Step();
    EXPECT_FALSE(Today().GetProgress(1).current);
    EXPECT_TRUE(Today().IsMissionComplete("login_daily"));
    EXPECT_TRUE(dot.IsActive());
}

TEST(Missions, TheWindowCountsUpFromWhatItShowedLastAndFollowsWhatHappens) {
    using enum MilestoneMarker::VisualState;
    TestPark park({.level = 4});
    const auto& panel = *WindowsManager::Get->GetWindow<DailyMissionsPanel>();
    const auto broken = [&panel] {
        return std::stoi(panel.missionListRoot->GetAllInChildren<MissionRow>().at(1)->progressText->text);
    };
    const auto markers = panel.milestoneBar->markersRoot->GetAllInChildren<MilestoneMarker>();
    ReportItemBroken();
    UIManager::OpenDailyMissioPanel();
    park.Tap("Close");
    for (int i = 0; i < 6; ++i) ReportItemBroken();
    // 5407 seconds are 1:30:07; after two whole seconds of running the timer reads 1:30:05.
    WallClock::Simulate(static_cast<double>(Today().NextResetUnix() - 5407));
    UIManager::OpenDailyMissioPanel();
    park.Step();
    // One break was on display when the window last closed, so it starts from 1 and climbs to the
    // real 7.
    EXPECT_EQ(broken(), 1);
    park.Run(2.5s);
    EXPECT_EQ(broken(), 7);
    EXPECT_EQ(panel.resetTimerText->text, "01:30:05");
    EXPECT_EQ(markers[0]->State(), Claimed);
    EXPECT_EQ(markers[1]->State(), Locked);

    // Twice the target is reported to show that the row stops at it. With the window open, texts
    // and markers follow without a frame in between.
    for (int i = 0; i < 2 * Today().Missions()[1].targetCount; ++i) ReportItemBroken();
    EXPECT_EQ(broken(), Today().Missions()[1].targetCount);
    EXPECT_EQ(panel.milestoneBar->starsText->text, std::to_string(Today().TotalStars()));
    EXPECT_EQ(markers[1]->State(), Claimable);
    park.Run(1s);
    // Rows may change scale while they react, but must settle back to exactly 1.
    for (const MissionRow* row : FindAll<MissionRow>())
        EXPECT_EQ(row->progressBar->GetNode().LocalScale(), Vec3(1));
}

TEST(Missions, AMilestoneIsPaidOnceHoweverItsWindowEnds) {
    struct Ending {
        const char* name;
        std::function<void(TestPark&)> happen;
        bool pays;
    };
    // All endings strike 0.3 seconds after opening, before the prize has been saved: a kill at
    // that moment loses the claim, while the other four must settle it.
    const Ending endings[] = {{"waiting", [](TestPark& park) { park.Run(2s); }, true},
                              {"closing", [](TestPark& park) { park.Tap("Close"); }, true},
                              {"pausing", [](TestPark& park) { park.app->SetPaused(true); }, true},
                              {"quitting", [](TestPark& park) { park.app->Quit(); }, true},
                              {"a kill", [](TestPark&) {}, false}};
    for (const auto& [name, happen, pays] : endings) {
        SCOPED_TRACE(name);
        TestPark park({.level = 4});
        const int prize = Today().Milestones()[0].rewards[0].amount;
        UIManager::OpenDailyMissioPanel();
        park.Run(0.3s);
        happen(park);
        park.Restart();
        EXPECT_EQ(Today().IsMilestoneClaimed(0), pays);
        EXPECT_EQ(park.Balance(ResourceType::Coin), pays ? prize : 0);
        // Opening again pays the killed run its prize for the first time and must add nothing for
        // the others, so every case ends with the same balance.
        UIManager::OpenDailyMissioPanel();
        park.Run(2s);
        EXPECT_EQ(park.Balance(ResourceType::Coin), prize);
    }
}

}  // namespace

}  // namespace fairgrove
