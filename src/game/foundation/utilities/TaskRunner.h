#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Runs deferred actions on a node of its own, so that they go on when the caller's node is deactivated.
/// An action whose `owner` has been destroyed is dropped.
class TaskRunner : public Component {
public:
    /// Made on first use.
    static TaskRunner& Instance();

    /// On the next frame, whatever `delay` says.
    void RunAfterNull(float delay, const Object* owner, Action action);
    /// After `delay` seconds of game time.
    void RunAfterDelay(float delay, const Object* owner, Action action);
    /// Tests `condition` inside this call and then every `checkInterval` seconds, with no time-out.
    void RunWhen(const Object* owner, std::function<bool()> condition, Action action,
                 float checkInterval = 0.1f);

private:
    static Routine After(Wait wait, Ref<const Object> owner, Action action);
    static Routine When(Ref<const Object> owner, std::function<bool()> condition, Action action,
                        float interval);

    static inline Ref<TaskRunner> _instance;
};

}  // namespace fairgrove
