#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "game/attractions/rides/IRideMotion.h"

namespace fairgrove {

class VisitorAgent;

/// A ride's motion as a component, holding the action that ends its current run.
class RideMotion : public Component, public IRideMotion {
public:
    /// Unlike a stall's hand-over, a ride moves the same whoever is on it.
    void SetVisitor(VisitorAgent* /*visitor*/) {}

protected:
    /// Forgets the action before calling it, so that it may start the next run.
    void ReportStopped() {
        if (const Action action = std::exchange(OnRideStopped, {})) action();
    }

    Action OnRideStopped;
};

}  // namespace fairgrove
