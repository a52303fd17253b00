/*
 * Runs a gatherer on two tracks that share the current node. The WorkLoop routine picks and claims
 * a node, walks to it and keeps checking that it still owns it, while OnLateUpdate reads the same
 * state to drive the walking speed, the turning and the swing. The hit itself comes from
 * PerformHit. Begin sets the end time and starts the loop, which tells the manager when time runs
 * out; EndNow cuts the work short without that call.
 */
#include "game/gathering/helpers/HelperAgent.h"

#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/gathering/helpers/ResourceHelperManager.h"
#include "game/gathering/nodes/HittableObject.h"

namespace fairgrove {
namespace {

constexpr float kSearchInterval = 0.5f, kOwnershipInterval = 0.2f;
/// The walk ends this far inside its reach, so that rounding never leaves it just short.
constexpr float kReachMargin = 0.05f;

}  // namespace

void HelperAgent::OnCreate() {
    if (!agent) agent = GetNode().Get<NavMeshAgent>();
    if (!animator) animator = GetNode().Get<Animator>();
}

void HelperAgent::OnEnable() {
    lastPosition = GetNode().Position();
    ShowSwing(false);
}

void HelperAgent::SetHelperIdentity(std::string id, CollectibleKind allowed) {
    helperId = std::move(id);
    allowedTypes = allowed;
}

void HelperAgent::AttachManager(ResourceHelperManager& owner) { manager = &owner; }

double HelperAgent::TimeLeft() const { return std::max(0.0, endsAt - Time::Now()); }

HittableObject* HelperAgent::CurrentNode() const { return current; }

bool HelperAgent::HasAgent() const { return agent && agent->IsEnabled(); }

void HelperAgent::Begin(double seconds) {
    endsAt = Time::Now() + std::max(0.0, seconds);
    if (agent) {
        // The walk home after an earlier hire leaves both of these changed.
        agent->isStopped = false;
        agent->stoppingDistance = stopDistance - kReachMargin;
    }
    // One loop is enough: a running one reads the new end time on its next pass, and a second
    // would compete with it for the current node.
    if (!work.IsRunning()) work = Start(WorkLoop());
}

Routine HelperAgent::WorkLoop() {
    while (TimeLeft() > 0) {
        // Tested on every pass, so a node that stops being free is given up for a new pick even
        // during the walk.
        if (!IsEligible(current)) {
            current = PickNextTarget();
            if (!current || !current->TryClaimByHelper(*this)) {
                co_await Seconds(kSearchInterval);
                continue;
            }
        }
        MoveTowards(current->GetNode().Position());
        if (IsWithinReach()) {
            co_await StayAtNode();
        } else {
            co_await NextFrame();
        }
    }
    StopWorking();
    // Whoever hears of the end may hire it again at once.
    work = {};
    if (manager) manager->OnHelperTimeUp(*this);
}

// Waits 0.2 seconds, or less if LetGo clears the node, then drops a node whose current hitter is
// not this gatherer so that WorkLoop picks again.
Routine HelperAgent::StayAtNode() {
    const double until = Time::Now() + kOwnershipInterval;
    while (current && Time::Now() < until) co_await NextFrame();
    if (!OwnsNode()) current = nullptr;
}

bool HelperAgent::IsEligible(const HittableObject* node) const {
    return node && Allows(allowedTypes, node->Type()) && node->IsFreeFor(*this);
}

HittableObject* HelperAgent::PickNextTarget() const {
    const auto distanceTo = [this](const HittableObject& node) {
        return LengthSquared(node.GetNode().Position() - GetNode().Position());
    };
    std::array<HittableObject*, 3> nearestBySize{};
    HittableObject::All().ForEach([&](HittableObject& node) {
        // The size serves as an index, so its values must stay 0 to 2 in the order small, medium,
        // large.
        HittableObject*& nearest = nearestBySize[static_cast<std::size_t>(node.size)];
        if (IsEligible(&node) && (!nearest || distanceTo(node) < distanceTo(*nearest))) nearest = &node;
    });
    const auto [small, medium, large] = nearestBySize;
    const float draw = Random::Shared().Value() * (smallWeight + mediumWeight + largeWeight);
    // With weights of 0.6, 0.3 and 0.1, a draw of 0.7 lies between 0.6 and 0.9 and picks medium.
    // If the drawn size has no eligible node, the smallest size that has one is used; null means
    // that none has.
    HittableObject* drawn = draw < smallWeight ? small : draw < smallWeight + mediumWeight ? medium : large;
    return drawn ? drawn : small ? small : medium ? medium : large;
}

bool HelperAgent::OwnsNode() const { return current && current->CurrentHitter() == this; }

// Dereferences the current node unchecked, so callers must make sure there is one.
bool HelperAgent::IsWithinReach() const {
    return glm::length(Flat(current->GetNode().Position() - GetNode().Position())) <= stopDistance;
}

void HelperAgent::MoveTowards(Vec3 point) {
    if (IsWithinReach()) return;
    // Skips a destination already set, as this runs every frame of the walk.
    if (agent && agent->HasPath() && glm::distance(agent->Destination(), point) < 0.00001f) return;
    if (agent && agent->IsOnNavMesh()) {
        agent->SetDestination(point);
        return;
    }
    Node& node = GetNode();
    const Vec3 from = node.Position(), way = Flat(point - from);
    node.SetPosition(fairgrove::MoveTowards(from, from + way, simpleSpeed * Time::Delta()));
    if (LengthSquared(way) > 0.01f)
        node.SetRotation(Slerp(node.Rotation(), LookRotation(way), 10 * Time::Delta()));
}

void HelperAgent::OnLateUpdate() {
    if (!animator) return;
    // Measured even when the agent supplies the speed, so that lastPosition is up to date if the
    // agent is switched off.
    const float moved =
        glm::distance(std::exchange(lastPosition, GetNode().Position()), GetNode().Position());
    const float speed =
        HasAgent() ? glm::length(agent->Velocity()) : moved / std::max(Time::Delta(), 0.0001f);
    // The exponential keeps the smoothing independent of the frame rate: at a rate of 8, one frame
    // of 0.1 seconds closes about 55 percent of the gap, and so do two of 0.05.
    smoothedSpeed = glm::mix(smoothedSpeed, speed, Clamp01(1 - std::exp(-speedLerpHz * Time::Delta())));
    animator->SetFloat(speedParam, smoothedSpeed);

    // Ownership is tested first because it also proves that there is a node for IsWithinReach to
    // measure.
    const bool hitting = OwnsNode() && IsWithinReach();
    ShowSwing(hitting);
    if (!hitting) return;
    if (agent) agent->ResetPath();
    LookAt(current->GetNode().Position());
}

void HelperAgent::ShowSwing(bool swinging) {
    if (animator) animator->SetBool(isHittingParam, swinging);
    if (hammer) hammer->SetActive(swinging);
}

void HelperAgent::PerformHit() {
    // The clip can still be playing when the node is lost, so ownership is tested at the moment of
    // the hit.
    if (OwnsNode()) current->OnHit();
}

void HelperAgent::LookAt(Vec3 point) {
    const Vec3 way = Flat(point - GetNode().Position());
    if (LengthSquared(way) < 0.0001f) return;
    if (HasAgent()) {
        if (!useAgentRotation) agent->updateRotation = false;
        const bool underWay =
            LengthSquared(agent->Velocity()) >= 0.001f && agent->RemainingDistance() > stopDistance + 0.25f;
        // While under way the agent does its own turning, and a second turn here would pull
        // against it.
        if (useAgentRotation && underWay) return;
    }
    GetNode().SetRotation(
        RotateTowards(GetNode().Rotation(), LookRotation(way), turnSpeedDeg * Time::Delta()));
}

void HelperAgent::LetGo(const HittableObject& node) {
    // A node that it only brushed past on its way is no reason to stop.
    if (current == &node) StopWorking();
}

void HelperAgent::StopWorking() {
    current = nullptr;
    ShowSwing(false);
    if (agent) agent->ResetPath();
}

void HelperAgent::EndNow() {
    endsAt = 0;
    // Ends WorkLoop before it can reach its call to the manager.
    StopAllRoutines();
    StopWorking();
    smoothedSpeed = 0;
    if (animator) animator->SetFloat(speedParam, 0);
}

void HelperAgent::ResetToHome(Vec3 home) {
    if (HasAgent()) agent->Warp(home);
    GetNode().SetPose({home, kNoRotation});
    // With no node, a loop that is still running picks afresh from the new position.
    current = nullptr;
}

void HelperAgent::GoIdleAtHome() {
    EndNow();
    GetNode().SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
}

}  // namespace fairgrove
