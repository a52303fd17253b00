/*
 * Sends a leaving visitor to the exit and tells when the walk counts as over. Begin sets a
 * deadline from the estimated walk; ExitUpdate, called after it, returns true on arrival, past the
 * deadline or without a target.
 */
#include "game/entrance/visitors/ExitWatchdog.h"

#include "engine/core/Time.h"

namespace fairgrove {

void ExitWatchdog::Begin(NavMeshAgent& agent, const Node* exitPoint) {
    constexpr float kFallbackSpeed = 1.6f;
    _exitTarget = exitPoint;
    _exitLastPos = agent.GetNode().Position();
    _exitLastProgressAt = Time::Now();
    if (!exitPoint) return;

    agent.SetDestination(exitPoint->Position());
    // A speed of 0.01 or less is replaced, so the division stays finite: 32 units at speed 0 count
    // as 20 seconds.
    const float speed = std::max(agent.speed > 0.01f ? agent.speed : kFallbackSpeed, 0.1f);
    const float walk =
        EstimatePathLength(agent, exitPoint->Position()) / speed * std::max(exitTimeScale, 0.1f);
    _exitHardDeadline = Time::Now() + glm::clamp(exitSafetyBuffer + walk, exitMinHardCap, exitMaxHardCap);
}

float ExitWatchdog::EstimatePathLength(const NavMeshAgent& agent, Vec3 target) {
    return agent.HasPath() ? agent.RemainingDistance() : glm::distance(agent.GetNode().Position(), target);
}

bool ExitWatchdog::ExitUpdate(NavMeshAgent& agent) {
    if (!_exitTarget) return true;
    const Vec3 here = agent.GetNode().Position(), exit = _exitTarget->Position();
    if (glm::distance(here, exit) <= exitArriveRadius) return true;

    agent.SetEnabled(true);
    if (!agent.HasPath()) agent.SetDestination(exit);
    // Measured from the last position that counted, so slow steps add up: three of 0.01 in a line
    // pass the limit.
    if (glm::distance(here, _exitLastPos) > 0.02f) {
        _exitLastPos = here;
        _exitLastProgressAt = Time::Now();
    } else if (Time::Now() - _exitLastProgressAt > exitNoProgressWindow) {
        agent.SetDestination(exit);
        // Set back a little, so a visitor who stays stuck is sent again 0.25 seconds sooner than
        // the first time.
        _exitLastProgressAt = Time::Now() - 0.25;
    }
    return Time::Now() > _exitHardDeadline;
}

}  // namespace fairgrove
