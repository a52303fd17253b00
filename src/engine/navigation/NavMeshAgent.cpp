/*
 * Plans paths for agents and walks them, once per update of Crowd. Crowd notes all positions
 * before it moves anyone, so what an agent sees of the others does not depend on who goes first.
 * SetDestination stores the corners in reverse, which makes the next one `corners.back()` and
 * passing it a `pop_back`. Advance starts from where the node really is and heads for that corner,
 * so a sidestep or an outside move is made good in later updates.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/App.h"

namespace fairgrove {

/// Moves every enabled agent. They only sidestep one another and never push, so nobody is ever held up or
/// shoved off a spot.
class Crowd : public Object {
public:
    Crowd() {
        App::Current().At(App::Phase::Agents).Add(this, [this] { Update(); });
    }

    Roster<NavMeshAgent> agents;

private:
    void Update() {
        positions.clear();
        agents.ForEach(
            [this](const NavMeshAgent& agent) { positions.push_back(agent.GetNode().Position()); });
        agents.ForEach([this](NavMeshAgent& agent) {
            agent.velocity = Vec3(0);
            // Advance reads the next corner and divides by the time step, so it needs a path and a
            // step above zero. The velocity was cleared first, so an agent that is skipped here
            // reports being at rest.
            if (agent.HasPath() && !agent.isStopped && Time::Delta() > 0) agent.Advance(Sidestep(agent));
        });
    }

    Vec3 Sidestep(const NavMeshAgent& agent) const {
        constexpr float kLookAhead = 1.6f;
        const Vec3 here = agent.GetNode().Position(), way = agent.corners.back() - here;
        // Close to a corner nobody sidesteps, so a crowd cannot keep an agent from reaching it.
        if (LengthSquared(way) < kLookAhead * kLookAhead) return Vec3(0);

        const Vec3 ahead = Normalized(way), right = glm::cross(kUp, ahead);
        const float clearance = 2 * agent.radius;
        float push = 0;
        for (const Vec3 other : positions) {
            const float along = glm::dot(other - here, ahead), aside = glm::dot(other - here, right);
            // The agent's own position is in the list too; its `along` is 0, which leaves it out.
            if (along <= 0 || along > kLookAhead || std::abs(aside) > clearance) continue;
            // Pushes away from the other, harder the nearer it is. With a radius of 0.3, one 0.8
            // ahead and 0.3 toward `right` gives -(1 - 0.5) * (1 - 0.5) = -0.25, and so a sidestep
            // of -0.75. One dead ahead counts as +1, so two that meet head-on part to opposite
            // sides.
            push += (aside > 0 ? -1 : 1) * (1 - std::abs(aside) / clearance) * (1 - along / kLookAhead);
        }
        return right * glm::clamp(3 * push, -1.0f, 1.0f);
    }

    std::vector<Vec3> positions;
};

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return false;
    destination = point;
    corners = NavMesh::CalculatePath(GetNode().Position(), point);
    std::ranges::reverse(corners);
    // The first corner is where the node already stands.
    if (HasPath()) corners.pop_back();
    return HasPath();
}

void NavMeshAgent::ResetPath() {
    corners.clear();
    velocity = Vec3(0);
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
    return HasPath() ? distance + glm::distance(corners.back(), GetNode().Position()) : 0;
}

bool NavMeshAgent::IsOnNavMesh() const {
    constexpr float kReach = 2;
    return IsActiveAndEnabled() && NavMesh::SamplePosition(GetNode().Position(), kReach);
}

bool NavMeshAgent::Warp(Vec3 point) {
    GetNode().SetPosition(point);
    ResetPath();
    return IsOnNavMesh();
}

void NavMeshAgent::Advance(Vec3 sidestep) {
    constexpr float kSidestepShare = 0.6f;
    const Vec3 from = GetNode().Position();
    const float left = RemainingDistance() - stoppingDistance, stride = speed * Time::Delta();

    Vec3 to = from;
    // One stride may pass several corners. At speed 3.5 and a step of 0.1 it is 0.35 long: a
    // corner 0.2 away uses up 0.2 and is dropped, and the other 0.15 goes toward the next.
    for (float budget = std::min(stride, left); HasPath() && budget > 0;) {
        const Vec3 next = MoveTowards(to, corners.back(), budget);
        budget = next == corners.back() ? budget - glm::distance(to, next) : 0;
        if (next == corners.back()) corners.pop_back();
        to = next;
    }
    // Ends the path on arrival, also when `stoppingDistance` leaves corners unvisited. If the
    // agent is already closer than that, `left` is negative and the loop took no step.
    if (left <= stride) corners.clear();
    to += sidestep * (stride * kSidestepShare);

    velocity = (to - from) / Time::Delta();
    GetNode().SetPosition(to);
    // Too slow a movement gives no dependable direction to face.
    if (updateRotation && LengthSquared(Flat(velocity)) > 0.01f) {
        GetNode().SetRotation(
            RotateTowards(GetNode().Rotation(), LookRotation(Flat(velocity)), angularSpeed * Time::Delta()));
    }
}

void NavMeshAgent::OnEnable() { AppLocal<Crowd>().agents.Add(this); }

void NavMeshAgent::OnDisable() {
    AppLocal<Crowd>().agents.Remove(this);
    // Crowd no longer clears the velocity of an agent that has left it, so that is done here along
    // with the path.
    ResetPath();
}

}  // namespace fairgrove
