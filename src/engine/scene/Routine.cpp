/*
 * Passes what a coroutine awaits to the RunningRoutine that drives it, then suspends; handles
 * reach that object through a weak pointer, so an ended routine simply reads as not running.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RunningRoutine.h"

namespace fairgrove {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->WaitFor(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    // The deeper stack tells StepInnermost to run the nested routine at once.
    running->Push(std::move(nested));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->Stop();
}

}  // namespace fairgrove
