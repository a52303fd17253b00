/*
 * Mirrors the engine's voices as OpenAL sources. Each Update collects the voices, deletes the
 * sources whose voice is gone, and lets Follow create or adjust one for each that remains. A
 * clip's samples are uploaded on first use and stay in a buffer until the destructor. Without a
 * context, Update and SetPaused do nothing, while Listen needs the loopback device.
 */
#include "host/AudioOutput.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fairgrove {
namespace {

/// The system's sound drivers each complain at length on stderr when there is no card, so it is shut
/// meanwhile.
ALCdevice* OpenSpeakersQuietly() {
    // `kept` is a second handle on the real stderr, needed to put it back afterwards.
    const int kept = dup(STDERR_FILENO), sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without both descriptors stderr is left as it is, and the device is opened all the same.
    const bool isShut = kept >= 0 && sink >= 0 && dup2(sink, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (isShut) dup2(kept, STDERR_FILENO);
    for (const int descriptor : {kept, sink}) {
        if (descriptor >= 0) close(descriptor);
    }
    return device;
}

}  // namespace

AudioOutput::AudioOutput(Device kind) {
    // A loopback device has no hardware to take a format from, so it is named here: mono floats,
    // as Listen returns them. The 0 ends the list.
    const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     AudioClip::kSampleRate,
                                     0};
    device = kind == Device::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (device) context = alcCreateContext(device, kind == Device::Loopback ? loopbackFormat : nullptr);
    if (context) {
        alcMakeContextCurrent(context);
    } else {
        Log::Info("There is no audio device, so the game is silent.");
    }
}

AudioOutput::~AudioOutput() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. Both need the context, so it is released and destroyed after them.
    for (const auto& [id, source] : sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

void AudioOutput::Update() {
    if (!context) return;
    CollectVoices(voices);
    std::erase_if(sources, [this](const auto& entry) {
        const bool ended = std::ranges::count(voices, entry.first, &Voice::id) == 0;
        if (ended) alDeleteSources(1, &entry.second);
        return ended;
    });
    for (const Voice& voice : voices) Follow(voice);
}

void AudioOutput::Follow(const Voice& voice) {
    const auto [entry, isNew] = sources.try_emplace(voice.id);
    ALuint& source = entry->second;
    // Clip and looping are set once for a voice; gain and pitch are passed on at each update.
    if (isNew) {
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
        alSourcei(source, AL_LOOPING, voice.loop);
    }
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);

    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (voice.paused && state == AL_PLAYING) alSourcePause(source);
    // A stopped source is not started again, so a sound that has played out stays silent until its
    // voice disappears.
    if (!voice.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

ALuint AudioOutput::BufferFor(const AudioClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        const std::vector<float>& samples = clip->Samples();
        alGenBuffers(1, &entry->second);
        // OpenAL takes the size in bytes and copies the samples.
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
    }
    return entry->second;
}

void AudioOutput::SetPaused(bool paused) {
    if (context) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<float> AudioOutput::Listen(float seconds) {
    std::vector<float> mix(RoundToInt(seconds * AudioClip::kSampleRate));
    // The count is in frames, and in mono a frame is one float, so the vector's size fits. Each
    // call carries on where the last one ended.
    alcRenderSamplesSOFT(device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

}  // namespace fairgrove
