/*
 * Starts coroutines that wait for a frame, a delay or a condition and then run an action, provided
 * its owner still lives. They run on a child of the app's persistent node.
 */
#include "game/foundation/utilities/TaskRunner.h"

#include "engine/scene/App.h"

namespace fairgrove {

TaskRunner& TaskRunner::Instance() {
    // A Ref reads as null once its object is destroyed, so a lost runner is replaced here.
    if (!_instance) _instance = &App::Current().Persistent().AddChild("~TaskRunner").Add<TaskRunner>();
    return *_instance;
}

void TaskRunner::RunAfterNull(float, const Object* owner, Action action) {
    Start(After(NextFrame(), owner, std::move(action)));
}

void TaskRunner::RunAfterDelay(float delay, const Object* owner, Action action) {
    Start(After(Seconds(delay), owner, std::move(action)));
}

void TaskRunner::RunWhen(const Object* owner, std::function<bool()> condition, Action action,
                         float checkInterval) {
    Start(When(owner, std::move(condition), std::move(action), checkInterval));
}

// The parameters are held by value because the coroutine outlives the call. The owner is a Ref
// since it may be destroyed during the wait, and a null owner drops the action too.
Routine TaskRunner::After(Wait wait, Ref<const Object> owner, Action action) {
    co_await wait;
    if (owner && action) action();
}

// The owner is tested ahead of each call of the condition, which may itself use the owner, and
// once more before the action.
Routine TaskRunner::When(Ref<const Object> owner, std::function<bool()> condition, Action action,
                         float interval) {
    while (owner && !condition()) co_await Seconds(interval);
    if (owner && action) action();
}

}  // namespace fairgrove
