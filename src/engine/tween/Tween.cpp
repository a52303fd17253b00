/*
 * Configures, chains and stops tweens through a weak handle. Changes go through Edit, which locks
 * the shared TweenState and does nothing once that is gone, so a call on a stale handle has no
 * effect. A sequence shares ownership of its steps and supplies their time from then on.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace fairgrove {
namespace {

// The sequence lasts to the later of its old end and the step's end: a 2-second step put at 1
// stretches 1.5 seconds to 3. The step's delay and loops are counted here, so set them before
// adding it.
void Insert(TweenState& sequence, double start, std::shared_ptr<TweenState> step) {
    if (!step) return;
    step->nested = true;
    sequence.seconds = std::max(sequence.seconds, start + step->TotalSeconds());
    sequence.steps.push_back({start, std::move(step)});
}

}  // namespace

template <class Change>
Tween& Tween::Edit(Change change) {
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([=](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([=](TweenState& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween& Tween::SetLoops(int count, Loop loop) {
    return Edit([=](TweenState& tween) {
        tween.loops = count < 0 ? kForever : std::max(1, count);
        tween.loop = loop;
    });
}

Tween& Tween::SetUnscaled() {
    return Edit([](TweenState& tween) { tween.unscaled = true; });
}

Tween& Tween::SetTimeScale(float scale) {
    return Edit([=](TweenState& tween) { tween.timeScale = scale; });
}

Tween& Tween::SetLink(const Object* owner) {
    return Edit([=](TweenState& tween) { tween.links.push_back(owner); });
}

Tween& Tween::OnComplete(const Object* owner, Action action) {
    // Returning early also leaves the tween unlinked from `owner`.
    if (!action) return *this;
    return SetLink(owner).Edit([&](TweenState& tween) { tween.onComplete.Add(owner, std::move(action)); });
}

Tween& Tween::OnKill(const Object* owner, Action action) {
    return SetLink(owner).Edit([&](TweenState& tween) { tween.onKill.Add(owner, std::move(action)); });
}

Tween& Tween::Append(Tween step) {
    return Edit([&](TweenState& sequence) {
        // After appending steps of 1 and 2 seconds this is 1, where a Join then starts.
        sequence.lastAppendedAt = sequence.seconds;
        Insert(sequence, sequence.lastAppendedAt, step.state.lock());
    });
}

Tween& Tween::Join(Tween step) {
    return Edit([&](TweenState& sequence) { Insert(sequence, sequence.lastAppendedAt, step.state.lock()); });
}

Tween& Tween::AppendInterval(float seconds) {
    return Edit([=](TweenState& sequence) {
        // A Join after an interval therefore starts with the interval, not after it.
        sequence.lastAppendedAt = sequence.seconds;
        sequence.seconds += std::max(0.0f, seconds);
    });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill(bool complete) {
    Edit([complete](TweenState& tween) {
        // An endless tween has no end to jump to, so it is killed without completing.
        const bool completes = complete && tween.IsActive() && tween.loops != kForever;
        // This must come before End, since Seek ignores a tween that has ended.
        if (completes) tween.Seek(tween.TotalSeconds());
        tween.End(completes);
    });
}

Routine Finished(Tween tween) {
    while (tween.IsActive()) co_await NextFrame();
}

}  // namespace fairgrove
