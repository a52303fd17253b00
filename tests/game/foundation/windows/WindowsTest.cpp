/*
 * Checks that the windows manager keeps one window for each exact class and shows, hides and looks
 * them up by it. The first test does so on a small scene of its own, while the others tap the
 * buttons of a real park's interface and compare the windows shown or the sounds heard.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "game/foundation/windows/WindowsManager.h"
#include "support/EffectsHeard.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;

struct Map : Window {};
struct Diary : Window {};
// Derived from Diary to show that a lookup by the base class does not find it.
struct SecretDiary : Diary {};

std::vector<std::string> ShownWindows() {
    std::vector<std::string> names;
    // typeid on the object gives its actual class rather than Window, so a derived window appears
    // under its own name.
    for (const Window* window : FindAll<Window>()) names.push_back(ClassName(typeid(*window)));
    return names;
}

TEST(Windows, OneOfEachExactClassIsManagedWhetherOrNotItStartsActive) {
    App app;
    const LogCapture log;
    app.Scene().Instantiate([](Node& root) {
        root.Add<WindowsManager>();
        root.AddChild("map").Add<Map>();
        root.AddChild("spare map").Add<Map>();
        root.AddChild("secret").Add<SecretDiary>().GetNode().SetActive(false);
    });
    app.Step(0.1);
    EXPECT_EQ(log.Count("Duplicate window of type Map detected, skipping."), 1);
    // The managed map has been hidden by the manager; the one still listed is the duplicate, which
    // the manager leaves alone from here on.
    EXPECT_THAT(ShownWindows(), ElementsAre("Map")) << "The spare one stays as it was.";

    WindowsManager& windows = *WindowsManager::Get;
    windows.ShowWindow<Map>();
    // Passing false leaves the open windows as they are, so both maps stay. The same call without
    // it hides the managed map, and just the spare remains beside the diary.
    windows.ShowWindow<SecretDiary>(false);
    EXPECT_THAT(ShownWindows(), ElementsAre("Map", "Map", "SecretDiary"));
    windows.ShowWindow<SecretDiary>();
    EXPECT_THAT(ShownWindows(), ElementsAre("Map", "SecretDiary"));

    EXPECT_EQ(windows.GetWindow<Diary>(), nullptr);
    // Hiding a class that is not managed logs a message and changes nothing.
    windows.HideWindow<Diary>();
    EXPECT_EQ(log.Count("Diary : window don't exist."), 1);
    EXPECT_THAT(ShownWindows(), ElementsAre("Map", "SecretDiary"));
}

TEST(Windows, EveryButtonOfTheHudOpensItsWindowAloneAndClosingItReturnsToPlay) {
    TestPark park({.level = 4});
    for (const auto& [button, window] : {std::pair("ShopButton", "ShopPanelUI"),
                                         {"coinButton", "ShopPanelUI"},
                                         {"gemButton", "ShopPanelUI"},
                                         {"ticketButton", "ShopPanelUI"},
                                         {"UpgradeButton", "UpgradeManagerUI"},
                                         {"MissionsButton", "DailyMissionsPanel"},
                                         {"SettingsButton", "SettingsPanelUI"}}) {
        SCOPED_TRACE(button);
        park.Tap(button);
        park.Run(0.6s);
        // Stops the whole test on failure, since the taps that follow rely on this window being
        // open.
        ASSERT_THAT(ShownWindows(), ElementsAre(window));
        park.Tap("Close");
        park.Run(0.6s);
        ASSERT_THAT(ShownWindows(), ElementsAre("GamePlayUI"));
    }
}

TEST(Windows, OpeningOneSoundsOverItsButtonButTheHudComesBackQuietly) {
    TestPark park({.level = 4});
    for (const char* button : {"ShopButton", "UpgradeButton", "MissionsButton", "SettingsButton"}) {
        SCOPED_TRACE(button);
        // A quiet second keeps the sounds of one step out of the list read after the next.
        park.Run(1s);
        park.Tap(button);
        EXPECT_THAT(EffectsHeard(), ElementsAre("click", "window_open"));
        park.Run(1s);
        park.Tap("Close");
        // Closing brings the play interface back, which is a window too, yet adds no "window_open"
        // to the click.
        EXPECT_THAT(EffectsHeard(), ElementsAre("click"));
    }
}

}  // namespace
}  // namespace fairgrove
