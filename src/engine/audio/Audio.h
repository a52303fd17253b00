#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Mono samples, -1..1, synthesised when they are first asked for.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    explicit AudioClip(std::function<std::vector<float>()> synthesise);
    const std::vector<float>& Samples() const;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Volumes in decibels by parameter name; 0 until set. A group of sources shares one parameter.
class AudioMixer : public Component {
public:
    void SetFloat(const std::string& parameter, float decibels);
    float GetFloat(const std::string& parameter) const;
};

struct AudioMixerGroup {
    AudioMixer* mixer = nullptr;
    std::string volumeParameter;
};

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
};

}  // namespace fairgrove
