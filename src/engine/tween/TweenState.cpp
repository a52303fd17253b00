/*
 * Advances the running tweens in the app's tween phase and turns elapsed time into values. Advance
 * adds the scaled frame time and calls Seek, which finds the loop and the time within it. Show
 * then applies the eased progress and passes the time to the steps of a sequence, whose own Seek
 * repeats the process. Nested tweens are thus driven by their sequence and not by the running
 * list.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/scene/Guarded.h"

namespace fairgrove {
namespace {

/// Keeps a tween of a whole number of frames from running one frame long through rounding.
constexpr double kSlack = 1e-5;

struct RunningTweens : Object {
    RunningTweens() {
        App::Current().At(App::Phase::Tweens).Add(this, [this] { Update(); });
    }

    void Update() {
        // Callbacks may start tweens and so grow the vector. Indexing survives its reallocation,
        // and the fixed count leaves the new ones for the next update.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            Guarded([&tween = *tweens[i]] { Advance(tween); });
        }
        // A nested tween lives on in the steps of its sequence.
        std::erase_if(tweens, [](const auto& tween) { return tween->nested || tween->ended; });
    }

    static void Advance(TweenState& tween) {
        if (tween.nested) return;
        // The target or a linked owner is gone, so OnKill runs without OnComplete.
        if (!tween.IsActive()) return tween.End(false);
        tween.elapsed += (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()) * tween.timeScale;
        const bool done = tween.elapsed >= tween.TotalSeconds() - kSlack;
        tween.Seek(done ? tween.TotalSeconds() : tween.elapsed);
        if (done) tween.End(true);
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(const Object& target, float seconds) {
    const auto tween = AppLocal<RunningTweens>().tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = &target;
    tween->seconds = std::max(0.0f, seconds);
    return tween;
}

void TweenState::KillAll(const Object& target, bool complete) {
    const auto& tweens = AppLocal<RunningTweens>().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (!tweens[i]->nested && tweens[i]->target == &target) Tween(tweens[i]).Kill(complete);
    }
}

bool TweenState::IsActive() const {
    return !ended && target && std::ranges::all_of(links, [](const Object* link) { return link != nullptr; });
}

double TweenState::TotalSeconds() const {
    // The delay counts once, not per loop: 0.5 seconds of delay and 3 loops of 1 second make 3.5.
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

void TweenState::Seek(double time) {
    // A tween that has begun may still be taken back into its delay, as a looping sequence does,
    // and then shows its start.
    if (!IsActive() || (time < delay && shownAt < 0)) return;
    if (std::exchange(shownAt, time) < 0 && begin) begin();

    // The end belongs to the last loop rather than to the start of another. Zero length counts as
    // the end too, which avoids dividing by it.
    const bool atEnd = time >= TotalSeconds() || seconds == 0;
    const double running = std::max(0.0, time - delay);
    const int loopIndex = atEnd ? std::max(loops - 1, 0) : FloorToInt(running / seconds);
    const double timeInLoop = atEnd ? seconds : running - loopIndex * seconds;
    // In a Yoyo the odd loops run backwards: with loops of 1 second, time 1.25 is loop 1 at 0.25,
    // shown as 0.75.
    const auto directed = [this](int index, double t) {
        return loop == Tween::Loop::Yoyo && index % 2 ? seconds - t : t;
    };

    // The steps of a sequence see the end of each loop, however long the frame.
    if (loopIndex > shownLoop && !steps.empty()) Show(directed(shownLoop, seconds));
    shownLoop = loopIndex;
    Show(directed(loopIndex, timeInLoop));
}

void TweenState::Show(double timeInLoop) {
    if (apply) apply(Eased(ease, seconds > 0 ? static_cast<float>(timeInLoop / seconds) : 1));
    // Going back, the steps are visited in reverse, so where two change the same value the earlier
    // one writes last.
    if (timeInLoop >= std::exchange(shownInLoop, timeInLoop)) {
        for (const Step& step : steps) SeekStep(step, timeInLoop);
    } else {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) SeekStep(*step, timeInLoop);
    }
}

void TweenState::SeekStep(const Step& step, double timeInLoop) {
    TweenState& tween = *step.tween;
    // A callback of an earlier step may have ended the sequence. A step that has not begun is left
    // alone until its start.
    if (ended || (timeInLoop < step.start && tween.shownAt < 0)) return;
    const double total = tween.TotalSeconds();
    const bool atEnd = timeInLoop >= step.start + total;
    const double time = atEnd ? total : std::max(0.0, timeInLoop - step.start);
    // Keeps a finished step from raising OnComplete again every frame. The step is not ended, so a
    // sequence that loops can replay it.
    if (time == tween.shownAt) return;
    tween.Seek(time);
    if (atEnd && tween.IsActive()) tween.onComplete.Raise();
}

void TweenState::End(bool completed) {
    // Marked first, so a Kill from within a callback does nothing more.
    if (std::exchange(ended, true)) return;
    if (completed) onComplete.Raise();
    onKill.Raise();
}

}  // namespace fairgrove
