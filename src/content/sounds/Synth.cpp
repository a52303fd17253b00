/*
 * Synthesises sounds into a circular buffer: Note adds decaying sine partials, Noise adds smoothed
 * random bursts, and both wrap past the end. Calls sum into the same samples and return the tape,
 * so they chain; Master then scales a copy and leaves the tape as it was.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/audio/Audio.h"

namespace fairgrove {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
// After 7 decay times a sound is down to exp(-7), about 0.0009 of its level; a decay of 0.5 s is
// therefore computed for 3.5 s.
constexpr float kDecaysToSilence = 7;

}  // namespace

float Hertz(float note) { return 440 * std::exp2((note - 69) / 12); }

Tape::Tape(float seconds) : samples(RoundToInt(seconds * kRate)) {}

Tape& Tape::Note(float at, float hertz, float level, const Timbre& timbre) {
    constexpr float kGlideSeconds = 0.03f;
    for (const auto& [ratio, partLevel, decay] : timbre.partials) {
        // A point that spirals in to the origin is a decaying sine, at one multiplication a sample.
        const auto turn = [&, ratio = ratio, decay = decay](float octaves) {
            return std::polar(std::exp(-1 / (decay * kRate)),
                              2 * kPi * hertz * ratio * std::exp2(octaves) / kRate);
        };
        // The point starts on the real axis, so its imaginary part, which is what gets mixed in,
        // starts from zero.
        std::complex<float> point(level * partLevel), step = turn(0);
        std::size_t index = RoundToInt(at * kRate);
        for (float i = 0; i < kDecaysToSilence * decay * kRate; ++i) {
            if (timbre.glide != 0) step = turn(timbre.glide * std::exp(-i / (kGlideSeconds * kRate)));
            point *= step;
            if (++index >= samples.size()) index = 0;
            samples[index] += point.imag() * std::min(1.0f, i / (timbre.attack * kRate));
        }
    }
    return *this;
}

Tape& Tape::Noise(float at, float decay, float level, float brightness) {
    const int start = RoundToInt(at * kRate);
    float smoothed = 0;
    for (int i = 0; i < kDecaysToSilence * decay * kRate; ++i) {
        // A one-pole low-pass: brightness 1 passes the raw noise, and smaller values trail behind
        // it, which takes off the treble.
        smoothed = glm::mix(smoothed, random.Range(-1, 1), brightness);
        samples[(start + i) % samples.size()] += smoothed * level * std::exp(-i / (decay * kRate));
    }
    return *this;
}

std::vector<float> Tape::Master(float peak) const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    std::vector<float> scaled = samples;
    for (float& sample : scaled) sample *= peak / std::max(-lowest, highest);
    return scaled;
}

}  // namespace fairgrove
