#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace fairgrove {

/// A started routine, with the routines that it is waiting on stacked above it.
struct RunningRoutine {
    RunningRoutine(const Object* owner, Routine routine);

    bool IsOver() const { return stopped || !owner; }
    /// Whether what it waits for has come, at the point of the frame that resumes `moment`.
    bool IsDue(Wait::For moment) const;
    /// Runs it to its next wait or its end.
    void Resume();
    void Stop();

    void WaitFor(Wait newWait);
    void Push(Routine routine);

private:
    /// Returns whether there is more to run right now.
    bool StepInnermost();

    Ref<const Object> owner;
    std::vector<Routine> stack;
    Wait::For waitingFor = Wait::For::Frame;
    std::int64_t sinceFrame = 0;
    double dueAt = 0;
    bool executing = false;
    bool stopped = false;
};

}  // namespace fairgrove
