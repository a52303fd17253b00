/*
 * Decides which components and routines a frame calls. An enabled component first waits in
 * `unstarted`; RunStarts starts it and enlists it again, this time in the tick lists it wants. Run
 * flushes pending starts before its hooks, so OnStart comes before a component's first tick.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/AppLocal.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/RunningRoutine.h"

namespace fairgrove {

Scheduler& Scheduler::Get() { return AppLocal<Scheduler>(); }

void Scheduler::Enlist(Component& component) {
    if (!component.started) return unstarted.push_back(&component);
    for (std::size_t tick = 0; tick < ticking.size(); ++tick) {
        Component::TickState& state = component.ticks[tick];
        // `listed` prevents a second entry when a component is disabled and enabled again before
        // Run has pruned it.
        if (state.wanted && !std::exchange(state.listed, true)) ticking[tick].push_back(&component);
    }
}

void Scheduler::RunStarts() {
    // By index, because starting one component may enable more.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->running || component->started) continue;
        component->started = true;
        // `started` must already be set here, or Enlist would put the component back into
        // `unstarted`.
        Enlist(*component);
        Guarded([component] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scheduler::Run(Component::Tick tick, void (Component::*hook)()) {
    RunStarts();
    auto& list = ticking[static_cast<std::size_t>(tick)];
    // The count is taken once, so components that a hook adds to this list wait for its next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->running) Guarded([=] { (component->*hook)(); });
    }
    std::erase_if(list, [tick](Component* component) {
        if (!component) return true;
        Component::TickState& state = component->StateOf(tick);
        state.listed = state.wanted && component->running;
        return !state.listed;
    });
}

std::shared_ptr<RunningRoutine> Scheduler::Add(const Component& owner, Routine routine) {
    return routines.emplace_back(std::make_shared<RunningRoutine>(&owner, std::move(routine)));
}

void Scheduler::ResumeRoutines(Wait::For moment) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // This refers to the shared object, not the vector's slot, so it stays valid if the
        // routine adds others and the vector grows.
        RunningRoutine& routine = *routines[i];
        if (routine.IsDue(moment)) routine.Resume();
    }
    if (moment == Wait::For::EndOfFrame)
        std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace fairgrove
