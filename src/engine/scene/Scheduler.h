#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps the lists of what a frame has to call: starts, updates and routines.
class Scheduler {
public:
    static Scheduler& Get();

    /// A component has just been enabled.
    void Enlist(Component& component);
    /// The caller runs the first step, once it has noted the routine down.
    std::shared_ptr<RunningRoutine> Add(const Component& owner, Routine routine);

    void RunStarts();
    void RunPhysicsSteps() { Run(Component::Tick::PhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdates() { Run(Component::Tick::Update, &Component::OnUpdate); }
    void RunLateUpdates() { Run(Component::Tick::LateUpdate, &Component::OnLateUpdate); }
    /// `moment` is Frame, which covers the timed waits too, or EndOfFrame.
    void ResumeRoutines(Wait::For moment);

private:
    void Run(Component::Tick tick, void (Component::*hook)());

    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> ticking;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace fairgrove
