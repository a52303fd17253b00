#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace fairgrove {

/// Plays the music and the keyed effects, and owns the player's three switches.
class SoundManager : public Component {
public:
    static constexpr std::string_view PREF_MUSIC = "music_enabled";
    static constexpr std::string_view PREF_SFX = "sfx_enabled";
    static constexpr std::string_view PREF_HAPTIC = "haptic_enabled";

    struct SFXEntry {
        std::string key;
        AudioClipPtr clip;
        float volume = 1;
    };

    static inline Ref<SoundManager> Instance;

    AudioMixer* audioMixer = nullptr;  ///< Without one, the switches mute the voices instead.
    AudioMixerGroup musicGroup;
    AudioMixerGroup sfxGroup;
    std::string musicVolParam = "MusicVol";
    std::string sfxVolParam = "SFXVol";
    AudioClipPtr musicClip;
    float musicVolume = 1;
    bool loopMusic = true;
    std::vector<SFXEntry> sfxList;

    /// Plays an effect if there is a sound manager.
    static void Play(std::string_view key);

    /// Does nothing for an unknown key or while effects are off.
    void PlaySFX(std::string_view key, float pitch = 1);
    /// One light vibration, if haptics are on.
    void TryHaptic() const;

    bool MusicEnabled() const { return musicEnabled; }
    bool SfxEnabled() const { return sfxEnabled; }
    bool HapticEnabled() const { return hapticEnabled; }
    // These reach the disk with the next flush.
    void SetMusicEnabled(bool on);
    void SetSfxEnabled(bool on);
    void SetHapticEnabled(bool on);
    void ResetToDefault();

private:
    void OnCreate() override;
    void MakeVoices();
    void ApplyMusicState();
    void ApplySfxState();
    bool SetMixerVolume(const std::string& parameter, bool on);

    std::map<std::string, SFXEntry, std::less<>> _sfx;
    std::vector<AudioSource*> _sfxSources;
    std::size_t _sfxRR = 0;
    AudioSource* _musicSource = nullptr;
    bool musicEnabled = true;
    bool sfxEnabled = true;
    bool hapticEnabled = true;
};

}  // namespace fairgrove
