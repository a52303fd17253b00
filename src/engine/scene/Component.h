#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace fairgrove {

class Collider;

/// A behaviour on a Node. Settings and references are public fields that a template fills in before the
/// node is first activated; behaviour goes in the `On...` hooks, which only the engine calls.
///
/// A plain pointer is right for anything in the same template or that lives as long as the scene. Use Ref
/// for whatever can die first.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the scene.
    bool IsActiveAndEnabled() const { return enabled && node->IsActiveInHierarchy(); }

    /// Runs the routine's first step at once. Deactivating the node stops it; disabling the component does
    /// not. On an inactive node nothing starts.
    RoutineHandle Start(Routine routine);
    RoutineHandle Restart(RoutineHandle running, Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of game time, whether or not the node is still active by then.
    /// `Stop` on the handle cancels it.
    RoutineHandle Invoke(float seconds, Action action);
    RoutineHandle InvokeRepeating(float firstAfter, float interval, Action action);

protected:
    /// At the node's first activation, even for a disabled component. Every OnCreate of an activated
    /// subtree runs before its first OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    // A component that does not override these three drops out of their lists at the first call.
    virtual void OnPhysicsStep() { Skip(Tick::PhysicsStep); }
    virtual void OnUpdate() { Skip(Tick::Update); }
    virtual void OnLateUpdate() { Skip(Tick::LateUpdate); }
    virtual void OnDisable() {}

    /// A moving body's collider and a trigger met; one of the two is on this node or belongs to its body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A tappable collider on this node was tapped.
    virtual void OnTap() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class App;
    friend class Node;
    friend class Physics;
    friend class Scheduler;

    enum class Tick { PhysicsStep, Update, LateUpdate };

    struct TickState {
        bool wanted = true;
        bool listed = false;
    };

    TickState& StateOf(Tick tick) { return ticks[static_cast<int>(tick)]; }
    void Skip(Tick tick) { StateOf(tick).wanted = false; }
    void CreateIfDue();
    void EnableOrDisableIfDue();

    Node* node = nullptr;
    std::vector<RoutineHandle> routines;
    TickState ticks[3];
    bool enabled = true;
    bool created = false;
    bool running = false;  ///< Between OnEnable and OnDisable.
    bool started = false;
};

}  // namespace fairgrove
