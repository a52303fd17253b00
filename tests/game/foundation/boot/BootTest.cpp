/*
 * Checks the start of the game from the splash screen to the HUD, how saved statuses are joined to
 * plots and records, and the event hub. The joining tests spoil the stores before the park starts,
 * then compare the log and the pointers held by the plots.
 */
#include <gmock/gmock.h>

#include "content/scenes/Game.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/attractions/plots/AreaContext.h"
#include "game/attractions/plots/StallAreaContext.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/Splash.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

TEST(Boot, TheBarClimbsToTheEndBeforeTheParkAndItsHudAppear) {
    App app;
    StartGame(app);
    std::vector<int> shown;
    while (const Splash* splash = FindFirst<Splash>()) {
        // Limits the loop to 300 frames, so a splash that never closes fails the test and does not
        // hang it.
        ASSERT_LT(shown.size(), 300);
        ASSERT_FALSE(GameInstaller::Instance);
        // Reads the leading digits and ignores text behind them, so "38%" would give 38.
        shown.push_back(std::stoi(splash->loadingText->text));
        app.Step(Time::kFixedDelta);
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_THAT(shown, testing::IsSupersetOf({0, 12, 38, 50, 100}));
    EXPECT_EQ(shown.back(), 100);

    for (int frame = 0; frame < 20; ++frame) app.Step(Time::kFixedDelta);
    EXPECT_TRUE(GamePlayUI::IsOnScreen());
}

TEST(Boot, AStatusWithoutAPlotDoesNotShiftTheRecordsOfTheOthers) {
    const LogCapture log;
    TestPark park(
        {.edit = [](ScriptableManager& stores) { stores.playerData->PlayerData.rideStatuses[1].Id = 77; }});
    EXPECT_EQ(log.Count("No AreaContext found for Ride ID: 77"), 1);
    EXPECT_EQ(Installer().FindAreaContextByID(2)->rideData, nullptr);
    // Plot 3 must keep the record at index 2. Closing the gap left by the unmatched status would
    // hand it a neighbour's record.
    EXPECT_EQ(Installer().FindAreaContextByID(3)->rideData, &Installer().RideData(2));
}

TEST(Boot, AStatusWithoutARecordOfItsOwnIsSkipped) {
    TestPark park({.level = 6, .allBuilt = true, .counter = true, .edit = [](ScriptableManager& stores) {
                       // Makes two statuses without records: the last stall loses its data, and
                       // the fourth ride repeats the first one's Id.
                       stores.stallsDataSO->stallData.pop_back();
                       auto& rides = stores.playerData->PlayerData.rideStatuses;
                       rides[3].Id = rides[0].Id;
                   }});
    park.Run(5s);
    EXPECT_EQ(park.errors.Count("has no record of its own"), 2);
    EXPECT_EQ(Installer().FindStallAreaContextByID(3)->savedStatus, nullptr);
    EXPECT_NE(Installer().FindStallAreaContextByID(2)->savedStatus, nullptr);
    // The first holder of a repeated Id keeps its record, and the duplicate must not replace it.
    EXPECT_EQ(Installer().FindAreaContextByID(1)->rideData, &Installer().RideData(0));
}

TEST(Hub, CallsInOrderNestsAndIsMadeOnlyByAListener) {
    const App app;
    const Object first, second;
    // Triggering or unsubscribing with no listener must not create the hub object.
    EventManager::TriggerEvent("outer");
    EventManager::StopListening("outer", &first);
    EXPECT_EQ(FindFirst<EventManager>(), nullptr);

    std::string heard;
    EventManager::StartListening("outer", &first, [] { EventManager::TriggerEvent("inner", 'a'); });
    EventManager::StartListening("outer", &second, [&] { heard += 'b'; });
    EventManager::StartListening("inner", &first,
                                 [&](const std::any& payload) { heard += std::any_cast<char>(payload); });
    EventManager::TriggerEvent("outer");
    EventManager::StopListening("outer", &second);
    EventManager::TriggerEvent("outer");
    // The first round gives "a" from the nested event and then "b" from the second listener. The
    // next round adds only "a".
    EXPECT_EQ(heard, "aba");
}

}  // namespace
}  // namespace fairgrove
