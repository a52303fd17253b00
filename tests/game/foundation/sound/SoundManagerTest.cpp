/*
 * Checks which sounds can be heard as effects are played, switches are turned and settings are
 * loaded or reset. Every test builds a manager through AddPlayer, then compares the sorted gains
 * of the live voices, with each clip recognised by its volume alone. The suite runs twice, so
 * volumes and switches must come out the same with a mixer and without.
 */
#include "game/foundation/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "engine/scene/App.h"
#include "engine/storage/Prefs.h"
#include "services/Services.h"
#include "services/local/LocalHaptics.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AudioClipPtr Clip() {
    return std::make_shared<AudioClip>([] { return std::vector<float>(AudioClip::kSampleRate); });
}

/// The gains of what can be heard, quietest first.
std::vector<float> Heard() {
    std::vector<Voice> voices;
    CollectVoices(voices);
    std::vector<float> gains;
    for (const Voice& voice : voices) {
        if (!voice.paused && voice.gain > 0) gains.push_back(voice.gain);
    }
    std::ranges::sort(gains);
    return gains;
}

/// Runs with and without a mixer. Each sound is known by its volume.
class Sounds : public testing::TestWithParam<bool> {
protected:
    // Powers of two are exact in floating point, so the gains can be compared for equality.
    static constexpr float kMusic = 0.125f, kKnock = 0.25f, kBell = 0.5f;

    SoundManager& AddPlayer() {
        app.Scene().Instantiate([](Node& root) {
            auto& sound = root.Add<SoundManager>();
            if (GetParam()) {
                sound.audioMixer = &root.Add<AudioMixer>();
                sound.musicGroup = {sound.audioMixer, "MusicVol"};
                sound.sfxGroup = {sound.audioMixer, "SFXVol"};
            }
            sound.musicClip = Clip();
            sound.musicVolume = kMusic;
            // Keys repeat on purpose. The later knock replaces the earlier, giving 0.25 and not 1,
            // while the bell without a clip must not displace the one that has one.
            sound.sfxList = {{"knock", Clip(), 1},
                             {"knock", Clip(), kKnock},
                             {"bell", Clip(), kBell},
                             {"bell", nullptr, 1}};
        });
        return *SoundManager::Instance;
    }

    App app;
};

TEST_P(Sounds, EffectsOverlapAndEndWhileTheMusicGoesOn) {
    // No manager has been added in this test yet, so the call must do no harm and leave no voice:
    // just one bell is heard below.
    SoundManager::Play("bell");
    AddPlayer();
    // Six calls make five voices: four knocks that overlap, one bell, and nothing for the unknown
    // key.
    for (const char* key : {"knock", "bell", "unknown", "knock", "knock", "knock"}) SoundManager::Play(key);
    EXPECT_THAT(Heard(), ElementsAre(kMusic, kKnock, kKnock, kKnock, kKnock, kBell));
    // Forty steps of 0.05 s make 2 s, which outlasts the effects, while the music has to go on.
    for (int frame = 0; frame < 40; ++frame) app.Step(0.05);
    EXPECT_THAT(Heard(), ElementsAre(kMusic));
}

TEST_P(Sounds, EachSwitchSilencesItsOwnKindAtOnce) {
    SoundManager& sound = AddPlayer();
    sound.PlaySFX("bell");
    sound.SetSfxEnabled(false);
    sound.PlaySFX("knock");
    EXPECT_THAT(Heard(), ElementsAre(kMusic));
    sound.SetSfxEnabled(true);
    sound.SetMusicEnabled(false);
    // The bell is heard again, so switching effects off only mutes those already playing. The
    // knock asked for meanwhile was dropped and does not return.
    EXPECT_THAT(Heard(), ElementsAre(kBell));
    sound.SetMusicEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre(kMusic, kBell));
}

TEST_P(Sounds, AnyStoredValueButOneIsOff) {
    for (const char* key : {"music_enabled", "sfx_enabled", "haptic_enabled"}) Prefs::SetInt(key, 2);
    SoundManager& sound = AddPlayer();
    int buzzes = 0;
    dynamic_cast<LocalHaptics&>(*Services::Get().haptics).onVibration.Add(&sound, [&](int) { ++buzzes; });
    sound.PlaySFX("bell");
    sound.TryHaptic();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(buzzes, 0);

    sound.ResetToDefault();
    sound.PlaySFX("bell");
    sound.TryHaptic();
    // A single bell shows that the one played while effects were off does not turn up after the
    // reset.
    EXPECT_THAT(Heard(), ElementsAre(kMusic, kBell));
    EXPECT_EQ(buzzes, 1);
}

TEST_P(Sounds, ASecondPlayerGivesWayToTheFirst) {
    const SoundManager* first = &AddPlayer();
    EXPECT_EQ(&AddPlayer(), first);
    EXPECT_THAT(Heard(), ElementsAre(kMusic));
}

INSTANTIATE_TEST_SUITE_P(Mixer, Sounds, testing::Bool());

}  // namespace
}  // namespace fairgrove
