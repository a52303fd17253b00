#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Mono samples, -1..1, synthesised when they are first asked for.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    explicit AudioClip(std::function<std::vector<float>()> synthesise) : synthesise(std::move(synthesise)) {}
    const std::vector<float>& Samples() const;

private:
    std::function<std::vector<float>()> synthesise;
    mutable std::optional<std::vector<float>> samples;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Volumes in decibels by parameter name; 0 until set. A group of sources shares one parameter.
class AudioMixer : public Component {
public:
    void SetFloat(const std::string& parameter, float decibels) { volumes[parameter] = decibels; }
    float GetFloat(const std::string& parameter) const;

private:
    std::map<std::string, float> volumes;
};

struct AudioMixerGroup {
    AudioMixer* mixer = nullptr;
    std::string volumeParameter;
};

/// One sound that should be heard now. The host starts a voice whose id is new to it, follows the settings
/// of one that it knows, and stops one that is no longer listed.
struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// Refills `voices` from every enabled AudioSource.
void CollectVoices(std::vector<Voice>& voices);

/// Plays its own clip, and any number of one-shots over it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    AudioMixerGroup output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    /// Goes on from a pause, otherwise starts the clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);

private:
    friend void CollectVoices(std::vector<Voice>& voices);

    struct Playback {
        Voice voice;
        double position = 0;  ///< Seconds into the clip.

        bool IsOver() const;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void AppendVoices(std::vector<Voice>& voices) const;

    std::optional<Playback> own;
    std::vector<Playback> shots;
};

}  // namespace fairgrove
