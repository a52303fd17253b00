/*
 * Plays music and keyed effects, and keeps three switches in step with the stored preferences.
 * Creation indexes the clips, makes the audio sources and only then applies the switches, because
 * applying them reaches into those sources. A setter changes its field and stores the preference;
 * those for music and effects also apply it to the sound at once.
 */
#include "game/foundation/sound/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/storage/Prefs.h"
#include "services/Services.h"

namespace fairgrove {
namespace {

constexpr float kSilentDecibels = -80;

// A preference that was never stored counts as on.
bool ReadSwitch(std::string_view key) { return Prefs::GetInt(key, 1) == 1; }

}  // namespace

void SoundManager::OnCreate() {
    if (!BecomePersistentInstance(this, Instance)) return;
    for (const SFXEntry& entry : sfxList) {
        // Entries without a key or a clip are left out, and of two with the same key the later one
        // wins.
        if (!entry.key.empty() && entry.clip) _sfx[entry.key] = entry;
    }
    MakeVoices();
    musicEnabled = ReadSwitch(PREF_MUSIC);
    sfxEnabled = ReadSwitch(PREF_SFX);
    hapticEnabled = ReadSwitch(PREF_HAPTIC);
    ApplyMusicState();
    ApplySfxState();
}

void SoundManager::MakeVoices() {
    _musicSource = &GetNode().Add<AudioSource>();
    _musicSource->loop = loopMusic;
    _musicSource->volume = musicVolume;
    _musicSource->output = musicGroup;
    _musicSource->clip = musicClip;

    // One voice for each listed effect and at least one in all, so `_sfxRR` starts at a valid
    // index.
    for (std::size_t i = 0; i < std::max<std::size_t>(1, sfxList.size()); ++i) {
        auto& voice = GetNode().AddChild(fmt::format("SFX_{}", i)).Add<AudioSource>();
        voice.output = sfxGroup;
        _sfxSources.push_back(&voice);
    }
}

void SoundManager::Play(std::string_view key) {
    if (Instance) Instance->PlaySFX(key);
}

void SoundManager::PlaySFX(std::string_view key, float pitch) {
    const auto found = _sfx.find(key);
    if (!sfxEnabled || found == _sfx.end()) return;
    AudioSource& voice = *_sfxSources[_sfxRR];
    // Voices take turns: with three, the order is 0, 1, 2, 0. A new pitch is thus set on the voice
    // used longest ago.
    _sfxRR = (_sfxRR + 1) % _sfxSources.size();
    voice.pitch = pitch;
    voice.PlayOneShot(found->second.clip, found->second.volume);
}

void SoundManager::TryHaptic() const {
    if (hapticEnabled) Services::Get().haptics->Vibrate(IHaptics::Strength::Light);
}

void SoundManager::SetMusicEnabled(bool on) {
    musicEnabled = on;
    Prefs::SetInt(PREF_MUSIC, on);
    ApplyMusicState();
}

void SoundManager::SetSfxEnabled(bool on) {
    sfxEnabled = on;
    Prefs::SetInt(PREF_SFX, on);
    ApplySfxState();
}

void SoundManager::SetHapticEnabled(bool on) {
    hapticEnabled = on;
    Prefs::SetInt(PREF_HAPTIC, on);
}

void SoundManager::ResetToDefault() {
    SetMusicEnabled(true);
    SetSfxEnabled(true);
    SetHapticEnabled(true);
    Prefs::Flush();
    Log::Info("SoundManager: Reset to defaults (all ON).");
}

void SoundManager::ApplyMusicState() {
    if (!SetMixerVolume(musicVolParam, musicEnabled)) _musicSource->mute = !musicEnabled;
    // Playing already matches the switch, so the music is neither started again nor paused twice.
    if (musicEnabled == _musicSource->IsPlaying()) return;
    musicEnabled ? _musicSource->Play() : _musicSource->Pause();
}

void SoundManager::ApplySfxState() {
    if (SetMixerVolume(sfxVolParam, sfxEnabled)) return;
    for (AudioSource* voice : _sfxSources) voice->mute = !sfxEnabled;
}

bool SoundManager::SetMixerVolume(const std::string& parameter, bool on) {
    if (!audioMixer || parameter.empty()) return false;
    // 0 dB leaves the level unchanged; -80 dB scales the amplitude by 10^(-80/20), or 0.0001.
    audioMixer->SetFloat(parameter, on ? 0 : kSilentDecibels);
    return true;
}

}  // namespace fairgrove
