/*
 * Builds the looping key-frame clips that move a figure's named parts. `Looped` sets a clip's
 * length, and the chained calls then add tracks for single parts. Many of their keys come from
 * `Sway`, which begins and ends on one value so that the loop closes without a jump. The clips for
 * the upper-body layer touch only the arms, the right hand and the head, which leaves hips and
 * legs to the layer below.
 */
#include "content/clips/FigureClips.h"

// A limb hangs down at rest: -X swings it forward, and +Z swings it toward the figure's right.
namespace fairgrove::clips {
namespace {

using Keys = std::vector<Clip::Key>;

Clip Looped(float seconds) { return {seconds, Clip::Wrap::Loop}; }

Keys Held(Vec3 value) { return {{0, value}}; }

/// From `a` to `b` and back, `times` over.
Keys Sway(float seconds, Vec3 a, Vec3 b, int times = 1) {
    Keys keys;
    // The last index is even, so the sway ends on `a`. With `times` 2 over 1 second the keys fall
    // at 0, 0.25, 0.5, 0.75 and 1 and read a, b, a, b, a. `times` must be at least 1, as 0 would
    // divide zero by zero.
    for (int i = 0; i <= 2 * times; ++i) keys.push_back({seconds * i / (2 * times), i % 2 ? b : a});
    return keys;
}

/// Moves the right arm while its hand keeps what it holds upright.
Clip Carry(float seconds, const Keys& arm) {
    Keys hand = arm;
    // An arm at -75 gets a hand at 75, which cancels the forward swing. Only X is undone, so the
    // hand still follows the arm's Y and Z.
    for (Clip::Key& key : hand) key.value = {-key.value.x, 0, 0};
    return Looped(seconds).Turn("RightArm", arm).Turn("RightHand", hand);
}

}  // namespace

Clip Idle() {
    constexpr float kLength = 4.4f;
    return Looped(kLength)
        .Scale("Body", Sway(kLength, Vec3(1), {1.02f, 1.04f, 1.02f}, 3))
        .Turn("Head", {{0, {-6, 0, 0}},
                       {1, {-6, 0, 0}},
                       {1.4f, {-10, 26, 4}},
                       {2.2f, {-10, 26, 4}},
                       {2.8f, {-8, -22, -4}},
                       {3.6f, {-8, -22, -4}},
                       {4, {-6, 0, 0}}})
        .Turn("LeftArm", Sway(kLength, {0, 0, -10}, {-4, 0, -16}, 3))
        .Turn("RightArm", Sway(kLength, {0, 0, 10}, {-4, 0, 16}, 3));
}

Clip Walk(float seconds, float swing) {
    const float lean = swing / 6;
    // The head takes back the body's lean, so its pitch does not depend on `swing`. The hips bob
    // twice in a cycle, once for each step. The right leg is fully forward at time 0 and the left
    // one at half time, and each foot is reported 5% of the cycle after that.
    return Looped(seconds)
        .Move("Hips", Sway(seconds, {0, -0.02f, 0}, {0, swing / 500, 0}, 2))
        .Turn("Body", Sway(seconds, {lean, -8, 2}, {lean, 8, -2}))
        .Turn("Head", Sway(seconds, {-lean - 4, 6, -3}, {-lean - 4, -6, 3}))
        .Turn("LeftLeg", Sway(seconds, {swing, 0, 0}, {-swing, 0, 0}))
        .Turn("RightLeg", Sway(seconds, {-swing, 0, 0}, {swing, 0, 0}))
        .Turn("LeftArm", Sway(seconds, {-swing, 0, -14}, {swing, 0, -14}))
        .Turn("RightArm", Sway(seconds, {swing, 0, 14}, {-swing, 0, 14}))
        .Emit(seconds * 0.05f, "RightFootDown")
        .Emit(seconds * 0.55f, "LeftFootDown");
}

Clip Sit() {
    constexpr float kLength = 3;
    const auto cheer = [](float side) -> Keys {
        // `side` mirrors the arms: 1 lifts the right one by 140 out to the right, and -1 lifts the
        // left one by as much to the left.
        const Vec3 lap{-55, 0, 6 * side}, up{-15, 0, 140 * side}, wide{-15, 0, 112 * side};
        return {{0, lap},   {0.9f, lap},  {1.2f, up}, {1.5f, wide},
                {1.8f, up}, {2.1f, wide}, {2.4f, up}, {2.8f, lap}};
    };
    return Looped(kLength)
        .Move("Hips", Held({0, -0.38f, 0}))
        .Turn("Head", Sway(kLength, {-8, 0, -6}, {-12, 0, 6}, 2))
        .Turn("LeftLeg", Sway(kLength, {-86, -6, 0}, {-70, -6, 0}, 3))
        .Turn("RightLeg", Sway(kLength, {-70, 6, 0}, {-86, 6, 0}, 3))
        .Turn("LeftArm", cheer(-1))
        .Turn("RightArm", cheer(1));
}

Clip Hit() {
    constexpr float kRaised = 0.2f, kLands = 0.28f, kRecoil = 0.36f, kLength = 0.5f;
    const auto blow = [](Vec3 ready, Vec3 raised, Vec3 landed) -> Keys {
        // Raising takes 0.2 s and the blow itself 0.08 s. The landed pose then holds until 0.36 s
        // before the return to `ready`, where the loop begins again.
        return {{0, ready}, {kRaised, raised}, {kLands, landed}, {kRecoil, landed}, {kLength, ready}};
    };
    return Looped(kLength)
        .Move("Hips", blow(Vec3(0), {0, 0.08f, -0.05f}, {0, -0.06f, 0.14f}))
        .Turn("Body", blow({4, 5, 0}, {-16, 28, 0}, {24, -22, 0}))
        .Scale("Body", blow(Vec3(1), {0.96f, 1.08f, 0.96f}, {1.06f, 0.93f, 1.06f}))
        .Turn("Head", blow({-4, 0, 0}, {4, -20, 0}, {-16, 16, 0}))
        .Turn("RightArm", blow({-85, 15, 0}, {-165, 0, 25}, {-68, 0, 0}))
        .Turn("RightHand", blow({110, 0, 0}, {115, 0, 0}, {128, 0, 0}))
        .Turn("LeftArm", blow({-20, 0, -20}, {-60, 0, -30}, {35, 0, -30}))
        .Turn("LeftLeg", Held({-20, 0, -4}))
        .Turn("RightLeg", Held({18, 0, 4}))
        .Emit(kLands, "PerformHit");
}

Clip WaveArm() {
    constexpr float kLength = 1.1f;
    return Looped(kLength)
        .Turn("RightArm", Sway(kLength, {-12, 0, 148}, {-12, 0, 100}, 2))
        .Turn("Head", Sway(kLength, {-12, 0, 12}, {-12, 0, 5}));
}

Clip Wave() {
    Clip wave = WaveArm();
    // Takes the length from the arm's clip, so the added tracks stay in time with it.
    return wave.Move("Hips", Sway(wave.seconds, Vec3(0), {0, 0.06f, 0}, 2))
        .Turn("Body", Sway(wave.seconds, {0, 0, 8}, {0, 0, 2}, 2))
        .Turn("LeftArm", Held({0, 0, -18}));
}

Clip HoldOut() { return Carry(1, Held({-75, 12, 0})); }

Clip HoldAloft() { return Carry(1.2f, Sway(1.2f, {-85, 40, 0}, {-100, 40, 0})); }

Clip Lick() {
    constexpr float kLength = 1.3f;
    return Carry(kLength, Sway(kLength, {-72, 12, 0}, {-96, -14, 0}))
        .Turn("Head", Sway(kLength, {-6, 0, 0}, {6, 20, 0}));
}

Clip Snack() {
    constexpr float kLength = 0.9f;
    return Carry(kLength, Held({-68, -8, 0}))
        .Turn("LeftArm", Sway(kLength, {-80, 48, 0}, {-128, 26, 0}))
        .Turn("Head", Sway(kLength, {4, 8, 0}, {-12, -6, 0}));
}

Clip MashButtons() {
    constexpr float kLength = 0.9f;
    // The arms run half a sway apart: one is at -68 while the other is at -92.
    return Looped(kLength)
        .Turn("LeftArm", Sway(kLength, {-68, 12, 0}, {-92, 6, 0}, 3))
        .Turn("RightArm", Sway(kLength, {-92, -6, 0}, {-68, -12, 0}, 3))
        .Turn("Head", Sway(kLength, {4, 0, -7}, {4, 0, 7}));
}

}  // namespace fairgrove::clips
