#pragma once

#include "engine/navigation/NavMeshAgent.h"

namespace fairgrove {

/// Sees to it that a walk to the exit ends: it plans the way again when the walker stalls, and gives up on
/// it at a deadline. Times are seconds of game time.
class ExitWatchdog {
public:
    float exitTimeScale = 1.35f;
    float exitSafetyBuffer = 2;
    float exitMinHardCap = 6;
    float exitMaxHardCap = 45;
    float exitArriveRadius = 0.35f;
    float exitNoProgressWindow = 1.5f;

    /// Sends `agent` off to `exitPoint`.
    void Begin(NavMeshAgent& agent, const Node* exitPoint);
    /// For every frame of the walk. True when it is over, one way or another.
    bool ExitUpdate(NavMeshAgent& agent);

private:
    static float EstimatePathLength(const NavMeshAgent& agent, Vec3 target);

    Ref<const Node> _exitTarget;
    Vec3 _exitLastPos{0};
    double _exitLastProgressAt = 0;
    double _exitHardDeadline = 0;
};

}  // namespace fairgrove
