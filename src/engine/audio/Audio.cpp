/*
 * Turns the state of the enabled sources into a flat list of voices for the host. Sources join a
 * roster that belongs to the App while they are enabled, and each moves its own playback positions
 * forward on unscaled time. CollectVoices then copies their voices out with the current volume,
 * mute, mixer level and pitch applied. The host tells voices apart by id, so a restart needs a
 * fresh one.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/core/AppLocal.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace fairgrove {
namespace {

constexpr float kSilenceDecibels = -80;
/// A voice stays listed this long past its end, so that a device which lags behind is not cut off.
constexpr double kTailSeconds = 0.25;

Roster<AudioSource>& Sources() { return AppLocal<Roster<AudioSource>>(); }

Voice NewVoice(AudioClipPtr clip, float gain, bool loop) {
    // Unique across Apps, because an output may outlive one.
    static std::uint64_t lastId = 0;
    return {.id = ++lastId, .clip = std::move(clip), .gain = gain, .loop = loop};
}

// Decibels become a factor: 0 gives 1 and -20 gives 0.1. From -80 down the result is exactly 0
// rather than a faint remainder.
float GainOf(const AudioMixerGroup& group) {
    const float decibels = group.mixer ? group.mixer->GetFloat(group.volumeParameter) : 0;
    return decibels <= kSilenceDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

const std::vector<float>& AudioClip::Samples() const {
    if (!samples) samples = synthesise();
    return *samples;
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = volumes.find(parameter);
    return found == volumes.end() ? 0 : found->second;
}

void CollectVoices(std::vector<Voice>& voices) {
    voices.clear();
    Sources().ForEach([&voices](const AudioSource& source) { source.AppendVoices(voices); });
}

bool AudioSource::Playback::IsOver() const {
    // Position counts clip seconds, so 44100 samples are over past 1.25. The 1.0 keeps the
    // division from dropping the fraction.
    return !voice.loop &&
           position > kTailSeconds + 1.0 * voice.clip->Samples().size() / AudioClip::kSampleRate;
}

void AudioSource::Play() {
    if (own && own->voice.paused) {
        own->voice.paused = false;
    } else if (clip) {
        // Replaces a voice that is still playing; the new id makes the host start again from the
        // beginning. `loop` is copied here, so changing it later affects only the next start.
        own = Playback{NewVoice(clip, 1, loop)};
    }
}

void AudioSource::Pause() {
    if (own) own->voice.paused = true;
}

void AudioSource::Stop() {
    own.reset();
    shots.clear();
}

bool AudioSource::IsPlaying() const { return own && !own->voice.paused; }

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (shot && IsActiveAndEnabled()) shots.push_back({NewVoice(std::move(shot), volumeScale, false)});
}

void AudioSource::OnEnable() { Sources().Add(this); }

// Dropping the playbacks as well means that a source enabled again does not resume old sounds.
void AudioSource::OnDisable() {
    Sources().Remove(this);
    Stop();
}

void AudioSource::OnUpdate() {
    const float played = Time::UnscaledDelta() * pitch;
    if (IsPlaying()) own->position += played;
    if (own && own->IsOver()) own.reset();
    for (Playback& shot : shots) shot.position += played;
    std::erase_if(shots, std::mem_fn(&Playback::IsOver));
}

void AudioSource::AppendVoices(std::vector<Voice>& voices) const {
    const auto append = [&](const Playback& playback) {
        Voice& voice = voices.emplace_back(playback.voice);
        // Scales the copy and leaves the stored gain alone, so settings changed in mid-sound take
        // effect at the next collection without piling up.
        voice.gain *= mute ? 0 : volume * GainOf(output);
        voice.pitch = pitch;
    };
    if (own) append(*own);
    std::ranges::for_each(shots, append);
}

}  // namespace fairgrove
