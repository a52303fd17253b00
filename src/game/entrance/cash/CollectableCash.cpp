/*
 * Animates a note from the pile to the player and makes it fit for reuse. AnimateToPlayer builds
 * one sequence of delay, pop and flight, whose completion runs the caller's action; ResetCash
 * undoes what that leaves behind.
 */
#include "game/entrance/cash/CollectableCash.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {
namespace {

Tween HomeIn(Node& note, Ref<const Node> target, Vec3 fallbackEnd, float height, float seconds) {
    const auto place = [&note, start = note.Position(), target, fallbackEnd, height](float t) {
        const Vec3 end = target ? target->Position() : fallbackEnd;
        // The added height is a parabola, zero at both ends and highest halfway: with height 2 it
        // is 1.5 at t = 0.25 and 2 at t = 0.5. If the target is gone, the note heads for
        // fallbackEnd.
        note.SetPosition(glm::mix(start, end, Clamp01(t)) + kUp * (4 * height * t * (1 - t)));
    };
    return tween::Progress(note, seconds, place).SetEase(Ease::InSine);
}

}  // namespace

void CollectableCash::ResetCash() {
    isCollected = false;
    tween::Kill(GetNode());
    GetNode().SetLocalScale(1);
}

void CollectableCash::AnimateToPlayer(const Node* target, Action onComplete, float delay, float speed,
                                      bool homing) {
    if (isCollected) return;
    // Kills a move onto the pile that may still be running, which would compete for the position.
    // It also clears isCollected, so the flag must be set after it.
    ResetCash();
    isCollected = true;

    constexpr float kPopSeconds = 0.08f;
    Random& random = Random::Shared();
    const Vec3 direction = Normalized(OnGround(random.InsideUnitCircle()));
    const float popDistance = random.Range(0.15f, 0.35f), popHeight = random.Range(0.3f, 0.5f);
    const float flight = random.Range(0.35f, 0.5f), height = random.Range(1.5f, 2.2f);
    // The floor keeps the division by pace below from meeting zero or a negative speed.
    const float spin = random.Range(180, 360), pace = std::max(speed, 0.01f);

    Node& note = GetNode();
    const Vec3 start = note.Position(), end = target ? target->Position() : start + 0.5f * kUp;
    tween::Sequence(note)
        .SetTimeScale(pace)
        .AppendInterval(delay / pace)
        .Append(tween::Move(note, start + direction * popDistance + kUp * popHeight, kPopSeconds))
        .Join(tween::PunchScale(note, Vec3(0.2f), kPopSeconds, 6, 0.8f))
        .Append(homing ? HomeIn(note, target, end, height, flight)
                       : tween::Jump(note, end, height, 1, flight).SetEase(Ease::InQuad))
        .Join(tween::RotateBy(note, {0, spin, 0}, flight))
        .Join(tween::Scale(note, 0, 0.9f * flight).SetEase(Ease::InBack))
        .OnComplete(this, std::move(onComplete));
}

}  // namespace fairgrove
