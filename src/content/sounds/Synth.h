#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"

namespace fairgrove {

/// The frequency of a MIDI note number: 60 is middle C.
float Hertz(float note);

/// A struck or plucked sound: a few partials that die away.
struct Timbre {
    struct Partial {
        float ratio;  ///< Of the note's frequency.
        float level;
        float decay;  ///< Seconds to a third of its level.
    };

    std::vector<Partial> partials;
    float attack = 0.004f;
    float glide = 0;  ///< Octaves above the note at which it starts, for drums and pops.
};

/// Mono samples that sounds are mixed into. What runs past the end comes in again at the start, so a loop
/// joins without a click.
class Tape {
public:
    explicit Tape(float seconds);

    Tape& Note(float at, float hertz, float level, const Timbre& timbre);
    /// A burst of noise. `brightness`, 0..1, is how much treble it keeps.
    Tape& Noise(float at, float decay, float level, float brightness);
    /// Scaled so that the loudest sample is `peak`.
    std::vector<float> Master(float peak) const;

private:
    std::vector<float> samples;
    Random random;
};

}  // namespace fairgrove
