/*
 * Carries a component through its life: created once at its node's first activation, then switched
 * between enabled and disabled as its own flag and its node's activity change. Routines begun with
 * Start are remembered and end with the node's activity, while delayed calls go straight to the
 * scheduler and outlast it.
 */
#include "engine/scene/Component.h"

#include <optional>

#include "engine/scene/Guarded.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Scheduler.h"

namespace fairgrove {
namespace {

Routine CallLater(float firstAfter, std::optional<float> interval, Action action) {
    co_await Seconds(firstAfter);
    action();
    while (interval) {
        co_await Seconds(*interval);
        action();
    }
}

RoutineHandle StartDelayedCall(const Component& owner, Routine call) {
    const auto running = Scheduler::Get().Add(owner, std::move(call));
    // Runs the call up to its first wait, so the delay counts from now.
    running->Resume();
    return RoutineHandle(running);
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    EnableOrDisableIfDue();
}

RoutineHandle Component::Start(Routine routine) {
    if (!node->IsActiveInHierarchy()) return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto started = Scheduler::Get().Add(*this, std::move(routine));
    routines.emplace_back(started);
    started->Resume();
    return RoutineHandle(started);
}

RoutineHandle Component::Restart(RoutineHandle previous, Routine routine) {
    previous.Stop();
    return Start(std::move(routine));
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

RoutineHandle Component::Invoke(float seconds, Action action) {
    return StartDelayedCall(*this, CallLater(seconds, std::nullopt, std::move(action)));
}

RoutineHandle Component::InvokeRepeating(float firstAfter, float interval, Action action) {
    return StartDelayedCall(*this, CallLater(firstAfter, interval, std::move(action)));
}

void Component::CreateIfDue() {
    if (created || !node->IsActiveInHierarchy()) return;
    // Set before the hook, so a hook that leads back here cannot run OnCreate twice.
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
    if (!created || running == IsActiveAndEnabled()) return;
    // Flipped before the hook: an OnEnable that disables its own component comes back here, finds
    // running true and gets its OnDisable at once.
    running = !running;
    if (running) Scheduler::Get().Enlist(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace fairgrove
