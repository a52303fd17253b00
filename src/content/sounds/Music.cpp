/*
 * Synthesises the background music from a score of 16 bars. Perform walks the score an eighth at a
 * time, laying down the melody, a soft tick of noise and, on the even eighths, the accompaniment
 * from PlayBeat. Music wraps Perform in an AudioClip.
 */
#include "content/sounds/Music.h"

#include <array>

#include "content/sounds/Synth.h"

namespace fairgrove {
namespace {

// In seconds, at 112 beats a minute: a beat lasts 60 / 112, an eighth half of that, about 0.268.
constexpr float kEighth = 30.0f / 112;
constexpr float kSwing = 0.12f;  ///< Of an eighth, by which every off-beat is late.

struct Bar {
    int root;
    bool isMinor;
    std::array<int, 8> melody;  ///< A note for each eighth; 0 rests.
};

constexpr std::array<Bar, 16> kScore{{
    {48, false, {72, 0, 76, 79, 0, 76, 79, 81}},
    {48, false, {79, 0, 76, 0, 72, 0, 0, 74}},
    {41, false, {77, 0, 81, 84, 0, 81, 77, 81}},
    {43, false, {79, 0, 0, 74, 71, 0, 74, 0}},
    {48, false, {72, 0, 76, 79, 0, 76, 79, 84}},
    {45, true, {81, 0, 76, 0, 72, 0, 76, 0}},
    {43, false, {74, 76, 77, 0, 74, 0, 71, 0}},
    {48, false, {72, 0, 0, 0, 0, 72, 74, 76}},
    {41, false, {77, 0, 77, 0, 81, 0, 84, 81}},
    {48, false, {79, 0, 79, 0, 76, 0, 72, 0}},
    {50, true, {74, 0, 77, 81, 0, 77, 74, 77}},
    {43, false, {79, 0, 83, 0, 86, 0, 83, 79}},
    {41, false, {84, 0, 81, 0, 77, 81, 84, 0}},
    {45, true, {84, 0, 81, 76, 0, 72, 76, 0}},
    {50, true, {77, 0, 74, 0, 81, 0, 77, 74}},
    {43, false, {79, 0, 74, 0, 71, 0, 67, 71}},
}};

const Timbre kMarimba{{{1, 1, 0.15f}, {4, 0.16f, 0.035f}}};
const Timbre kBass{{{1, 1, 0.14f}, {2, 0.45f, 0.08f}}, 0.01f};
const Timbre kStrum{{{1, 1, 0.06f}}, 0.008f};
const Timbre kDrum{{{1, 1, 0.04f}}, 0.002f, 1.2f};

void PlayBeat(Tape& tape, const Bar& bar, int beat, float at) {
    if (beat % 2 == 0) {
        // The bass alternates between the root and, on beat 2, the chord's fifth below it: root 48
        // gives 43.
        tape.Note(at, Hertz(beat == 0 ? bar.root : bar.root - 5), 0.75f, kBass).Note(at, 60, 0.5f, kDrum);
        return;
    }
    // The chord an octave above the root: 48 gives 60, 64 and 67, while the minor 45 gives 57, 60
    // and 64.
    for (const int step : {12, bar.isMinor ? 15 : 16, 19})
        tape.Note(at, Hertz(bar.root + step), 0.22f, kStrum);
    tape.Noise(at, 0.022f, 0.22f, 0.45f);
}

std::vector<float> Perform() {
    Tape tape(kScore.size() * 8 * kEighth);
    for (int eighth = 0; eighth < 8 * std::ssize(kScore); ++eighth) {
        const Bar& bar = kScore[eighth / 8];
        // Only odd eighths are late: eighth 3 sounds at 3.12 eighths, about 0.836 seconds.
        const float at = (eighth + eighth % 2 * kSwing) * kEighth;
        if (const int note = bar.melody[eighth % 8]) tape.Note(at, Hertz(note), 0.6f, kMarimba);
        if (eighth % 2 == 0) PlayBeat(tape, bar, eighth % 8 / 2, at);
        tape.Noise(at, 0.008f, 0.06f, 0.9f);
    }
    return tape.Master(0.8f);
}

}  // namespace

AudioClipPtr Music() { return std::make_shared<AudioClip>(Perform); }

}  // namespace fairgrove
