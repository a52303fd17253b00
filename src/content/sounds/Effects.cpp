/*
 * Synthesises the game's sound effects and lists them under their keys. Each small function lays
 * notes, and for some a burst of noise, on a Tape of fixed length. Effect wraps such a function in
 * an AudioClip and pairs it with a key and a volume, and Effects returns the whole table. Start
 * times are in seconds from the start of the tape.
 */
#include "content/sounds/Effects.h"

#include "content/sounds/Synth.h"

namespace fairgrove {
namespace {

// Several timbres are shared, so a change is heard in more than one effect: `kPop` in Click and
// SwitchOn, `kLog` in Chop and Clink, `kCoin` in CoinTick and Coins, `kBell` in Done and LevelUp,
// `kChime` in Doorbell, LevelUp and Fanfare.
const Timbre kPop{{{1, 1, 0.025f}}, 0.002f, -0.8f};
const Timbre kChime{{{1, 1, 0.16f}, {2, 0.25f, 0.08f}, {4, 0.08f, 0.04f}}};
const Timbre kLog{{{1, 1, 0.035f}, {2.3f, 0.6f, 0.02f}, {4.1f, 0.3f, 0.012f}}, 0.001f, 0.5f};
const Timbre kAnvil{{{1, 1, 0.07f}, {2.76f, 0.5f, 0.05f}, {5.4f, 0.2f, 0.025f}}, 0.001f};
const Timbre kThud{{{1, 1, 0.05f}, {2, 0.4f, 0.04f}, {3, 0.25f, 0.03f}}, 0.004f, 0.3f};
const Timbre kCoin{{{1, 1, 0.03f}, {2.4f, 0.35f, 0.018f}, {5.3f, 0.1f, 0.01f}}, 0.002f};
const Timbre kBell{{{1, 1, 0.12f}, {3, 0.3f, 0.06f}, {6.2f, 0.08f, 0.02f}}, 0.003f};
const Timbre kGlass{{{1, 1, 0.09f}, {2.7f, 0.4f, 0.05f}, {5.9f, 0.15f, 0.03f}}, 0.001f};
const Timbre kWood{{{1, 1, 0.07f}, {4, 0.2f, 0.025f}}, 0.003f};
const Timbre kSwell{{{1, 1, 0.06f}, {2, 0.2f, 0.03f}}, 0.012f, -0.5f};

Tape Click() { return Tape(0.2f).Note(0, 760, 1, kPop); }
// The second pop is 990 / 660 = 1.5 times as high, a fifth up.
Tape SwitchOn() { return Tape(0.3f).Note(0, 660, 1, kPop).Note(0.07f, 990, 1, kPop); }
Tape Chop() { return Tape(0.3f).Note(0, 230, 1, kLog).Noise(0, 0.015f, 0.9f, 0.35f); }
Tape Clink() {
    return Tape(0.5f).Note(0, 830, 1, kAnvil).Note(0, 150, 0.7f, kLog).Noise(0, 0.008f, 0.6f, 0.8f);
}
Tape Refusal() { return Tape(0.5f).Note(0, Hertz(55), 1, kThud).Note(0.13f, Hertz(50), 1, kThud); }
Tape Doorbell() { return Tape(1.3f).Note(0, Hertz(84), 1, kChime).Note(0.1f, Hertz(88), 0.8f, kChime); }

// Ticks many times a second while a zone fills, so it is short and soft.
Tape CoinTick() { return Tape(0.25f).Note(0, Hertz(91), 1, kCoin); }
Tape Coins() { return Tape(0.45f).Note(0, Hertz(88), 0.8f, kCoin).Note(0.06f, Hertz(95), 1, kCoin); }
// Brighter and rarer than cash: a rising sparkle of three glassy notes.
Tape Sparkle() {
    Tape tape(0.8f);
    // std::exchange yields the current time and moves `at` on, so the notes start at 0, 0.06 and
    // 0.12.
    for (float at = 0; const int note : {91, 95, 98})
        tape.Note(std::exchange(at, at + 0.06f), Hertz(note), 0.8f, kGlass);
    return tape.Noise(0.02f, 0.01f, 0.25f, 0.9f);
}
Tape Boarding() { return Tape(0.6f).Note(0, Hertz(76), 1, kWood).Note(0.08f, Hertz(83), 0.9f, kWood); }
Tape Opening() { return Tape(0.5f).Note(0, Hertz(67), 1, kSwell).Note(0.04f, Hertz(74), 0.6f, kSwell); }
Tape Done() { return Tape(1.1f).Note(0, Hertz(81), 0.8f, kBell).Note(0.11f, Hertz(88), 1, kBell); }

Tape LevelUp() {
    Tape tape(2);
    for (float at = 0; const int note : {72, 74, 76, 79, 81, 84, 86, 88})
        tape.Note(std::exchange(at, at + 0.05f), Hertz(note), 0.6f, kBell);
    // The chord enters 0.1 after the last note of the run, which starts at 7 * 0.05 = 0.35.
    for (const int note : {76, 84, 91}) tape.Note(0.45f, Hertz(note), 0.7f, kChime);
    return tape;
}

Tape Fanfare() {
    Tape tape(1.7f);
    for (float at = 0; const int note : {67, 72, 76, 79})
        tape.Note(std::exchange(at, at + 0.09f), Hertz(note), 0.8f, kChime);
    for (const int note : {72, 79, 84, 88}) tape.Note(0.42f, Hertz(note), 0.6f, kChime);
    return tape;
}

SoundManager::SFXEntry Effect(const char* key, Tape (*record)(), float volume) {
    // `record` is captured by value, so the function stays valid after this call returns.
    return {key, std::make_shared<AudioClip>([record] { return record().Master(0.8f); }), volume};
}

}  // namespace

std::vector<SoundManager::SFXEntry> Effects() {
    // Keys and function names differ: `level_hit` plays Refusal and `pay` plays CoinTick.
    return {Effect("click", Click, 0.3f),
            Effect("ui_click", SwitchOn, 0.3f),
            Effect("unlock_upgrade", Fanfare, 0.5f),
            Effect("entry", Doorbell, 0.14f),
            Effect("level_hit", Refusal, 0.4f),
            Effect("wooden_hit", Chop, 0.45f),
            Effect("metal_hit", Clink, 0.35f),
            Effect("pay", CoinTick, 0.2f),
            Effect("cash", Coins, 0.3f),
            Effect("gem", Sparkle, 0.3f),
            Effect("board", Boarding, 0.3f),
            Effect("window_open", Opening, 0.2f),
            Effect("task_done", Done, 0.3f),
            Effect("level_up", LevelUp, 0.45f)};
}

}  // namespace fairgrove
