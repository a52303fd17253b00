#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace fairgrove {

struct TweenState;

/// A handle to a running tween or sequence; see Tweens.h for making one. Safe to keep, copy and kill after
/// it has ended. Unless told otherwise a tween runs once, on game time, easing out-quad, from the value
/// that it finds when it begins. It dies silently with its target or with any owner named below.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    Tween& SetUnscaled();
    Tween& SetTimeScale(float scale);
    /// Also dies with `owner`.
    Tween& SetLink(const Object* owner);
    /// Runs at the end, when the tween is no longer active.
    Tween& OnComplete(const Object* owner, Action action);
    /// Runs after completing or being killed.
    Tween& OnKill(const Object* owner, Action action);

    // For sequences. A tween given to one belongs to it from then on.

    /// Starts `step` when everything before it has ended.
    Tween& Append(Tween step);
    /// Starts `step` together with the one appended last.
    Tween& Join(Tween step);
    Tween& AppendInterval(float seconds);

    bool IsActive() const;
    /// With `complete`, jumps to the end and runs OnComplete first.
    void Kill(bool complete = false);

private:
    template <class Change>
    Tween& Edit(Change change);

    std::weak_ptr<TweenState> state;
};

/// For `co_await`: ends when the tween is no longer active.
Routine Finished(Tween tween);

}  // namespace fairgrove
