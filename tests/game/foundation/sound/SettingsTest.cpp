#include <gmock/gmock.h>

#include "game/foundation/sound/GlobalUIButtonSfx.h"
#include "game/foundation/sound/SettingsPanelUI.h"
#include "game/foundation/sound/SoundManager.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

/// How many effects start because `button` is tapped.
int EffectsOfTapping(TestPark& park, std::string_view button) {
    park.Run(2s);
    park.Tap(button);
    std::vector<Voice> voices;
    CollectVoices(voices);
    return static_cast<int>(std::ranges::count(voices, false, &Voice::loop));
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
    EXPECT_EQ(EffectsOfTapping(park, "SettingsButton"), 1);
    park.Find("musicSwitch").Add<GlobalUIButtonSfx::NoClickSfx>();
    EXPECT_EQ(EffectsOfTapping(park, "musicSwitch"), 0);
    park.Tap("soundSwitch");
    EXPECT_EQ(EffectsOfTapping(park, "hapticSwitch"), 0);
    EXPECT_EQ(EffectsOfTapping(park, "soundSwitch"), 1);
}

}  // namespace
}  // namespace fairgrove
