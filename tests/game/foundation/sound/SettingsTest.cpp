/*
 * Checks the sound and vibration settings through the real panel: that switches are kept across a
 * restart, and which taps make a sound. Taps go through the park, and the results are read from
 * the sound manager, the panel's handles or the effects heard.
 */
#include <gmock/gmock.h>

#include "game/foundation/sound/GlobalUIButtonSfx.h"
#include "game/foundation/sound/SettingsPanelUI.h"
#include "game/foundation/sound/SoundManager.h"
#include "support/EffectsHeard.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The effects that start because `button` is tapped.
std::vector<std::string> EffectsOfTapping(TestPark& park, std::string_view button) {
    // Lets the effects of earlier taps die away first, so that what is heard belongs to this tap.
    park.Run(2s);
    park.Tap(button);
    return EffectsHeard();
}

TEST(Settings, SwitchesSurviveARestartAndOpenWhereTheyWereLeft) {
    TestPark park;
    park.Tap("SettingsButton");
    park.Tap("musicSwitch");
    park.Tap("hapticSwitch");
    park.app->Quit();
    park.Restart();

    EXPECT_FALSE(SoundManager::Instance->MusicEnabled());
    EXPECT_TRUE(SoundManager::Instance->SfxEnabled());
    EXPECT_FALSE(SoundManager::Instance->HapticEnabled());
    park.Tap("SettingsButton");
    const SettingsPanelUI& panel = *FindFirst<SettingsPanelUI>();
    EXPECT_EQ(panel.music.handle->anchoredPosition, panel.music.offPos);
    EXPECT_EQ(panel.sfx.handle->anchoredPosition, panel.sfx.onPos);
}

TEST(Settings, ButtonsClickUnlessMarkedSilentOrEffectsAreOff) {
    TestPark park;
    EXPECT_THAT(EffectsOfTapping(park, "SettingsButton"), ElementsAre("click", "window_open"));
    park.Find("musicSwitch").Add<GlobalUIButtonSfx::NoClickSfx>();
    EXPECT_THAT(EffectsOfTapping(park, "musicSwitch"), IsEmpty());
    park.Tap("soundSwitch");
    EXPECT_THAT(EffectsOfTapping(park, "hapticSwitch"), IsEmpty());
    // Effects are off before this tap and on after it, so the switch is heard confirming its own
    // change, with a different sound from the usual click.
    EXPECT_THAT(EffectsOfTapping(park, "soundSwitch"), ElementsAre("ui_click"));
}

}  // namespace
}  // namespace fairgrove
