#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <map>
#include <vector>

#include "engine/audio/Audio.h"

namespace fairgrove {

/// Plays the engine's voices through OpenAL. Without a device it stays silent.
class AudioOutput {
public:
    enum class Device {
        Default,
        Loopback,  ///< Plays into Listen instead of a speaker.
    };

    explicit AudioOutput(Device kind = Device::Default);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Follows the running App's voices. Once a frame.
    void Update();
    /// Holds every sound, and lets the device rest.
    void SetPaused(bool paused);
    /// The next `seconds` of a loopback device's mix, in mono.
    std::vector<float> Listen(float seconds);

private:
    ALuint BufferFor(const AudioClipPtr& clip);
    void Follow(const Voice& voice);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;
    std::map<AudioClipPtr, ALuint> buffers;
    std::map<std::uint64_t, ALuint> sources;
};

}  // namespace fairgrove
