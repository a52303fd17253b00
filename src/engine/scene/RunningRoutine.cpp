#include "engine/scene/RunningRoutine.h"

#include "engine/core/Time.h"
#include "engine/scene/Guarded.h"

namespace fairgrove {
namespace {

/// Keeps a wait of a whole number of frames from running one frame long through rounding.
constexpr double kSlack = 1e-5;

double ClockOf(Wait::For what) { return what == Wait::For::UnscaledTime ? Time::UnscaledNow() : Time::Now(); }

}  // namespace

RunningRoutine::RunningRoutine(const Object* owner, Routine routine) : owner(owner) {
    Push(std::move(routine));
}

void RunningRoutine::Push(Routine routine) {
    routine.handle.promise().running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::WaitFor(Wait wait) {
    waitingFor = wait.what;
    sinceFrame = Time::Frame();
    dueAt = ClockOf(wait.what) + wait.seconds - kSlack;
}

bool RunningRoutine::IsDue(Wait::For moment) const {
    if (waitingFor == Wait::For::EndOfFrame) return moment == waitingFor;
    return moment == Wait::For::Frame && Time::Frame() > sinceFrame && ClockOf(waitingFor) >= dueAt;
}

void RunningRoutine::Resume() {
    executing = true;
    while (!IsOver() && StepInnermost()) {
    }
    executing = false;
    if (stopped) stack.clear();
}

bool RunningRoutine::StepInnermost() {
    const std::size_t depth = stack.size();
    const Routine::Handle innermost = stack.back().handle;
    innermost.resume();
    if (!innermost.done()) return stack.size() > depth;

    const std::exception_ptr failure = innermost.promise().failure;
    if (failure) Guarded([&failure] { std::rethrow_exception(failure); });
    stack.pop_back();
    if (failure || stack.empty()) stopped = true;
    return !stopped;
}

void RunningRoutine::Stop() {
    stopped = true;
    // A coroutine cannot be destroyed under its own feet; Resume does it once the step is over.
    if (!executing) stack.clear();
}

}  // namespace fairgrove
