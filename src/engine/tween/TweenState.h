#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace fairgrove {

/// What a Tween points to: one animated value, or a sequence of other tweens.
struct TweenState {
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Adds a tween to the running ones.
    static std::shared_ptr<TweenState> Start(const Object& target, float seconds);
    static void KillAll(const Object& target, bool complete);

    bool IsActive() const;
    /// With the delay and every loop.
    double TotalSeconds() const;
    /// Shows the tween as it is `time` seconds after it was started.
    void Seek(double time);
    void End(bool completed);

    Ref<const Object> target;
    std::vector<Ref<const Object>> links;
    Action begin;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    double lastAppendedAt = 0;
    Event<> onComplete;
    Event<> onKill;

    double seconds = 0;  ///< Of one loop.
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool nested = false;  ///< A sequence runs it.
    bool ended = false;
    double elapsed = 0;

private:
    void Show(double timeInLoop);
    void SeekStep(const Step& step, double timeInLoop);

    double shownAt = -1;  ///< The time of the last Seek; negative until it begins.
    double shownInLoop = 0;
    int shownLoop = 0;
};

}  // namespace fairgrove
