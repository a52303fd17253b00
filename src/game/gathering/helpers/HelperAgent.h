#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/gathering/nodes/CollectibleKind.h"
#include "game/gathering/nodes/IHelperAgent.h"

namespace fairgrove {

class NavMeshAgent;
class ResourceHelperManager;

/// A hired gatherer. Until its time is up it picks a resource node, walks there and hits it.
class HelperAgent : public Component, public IHelperAgent {
public:
    NavMeshAgent* agent = nullptr;  ///< Optional. The one on its node unless set.
    Animator* animator = nullptr;   ///< The one on its node unless set.
    Node* hammer = nullptr;         ///< Shown while hitting.
    float simpleSpeed = 3.5f;       ///< Metres a second without a navigation mesh.
    float stopDistance = 1.3f;      ///< How near it must be to hit a node.
    float smallWeight = 0.6f, mediumWeight = 0.3f, largeWeight = 0.1f;  ///< How much it favours each size.
    std::string speedParam = "Speed", isHittingParam = "IsHitting";
    float speedLerpHz = 8;
    float turnSpeedDeg = 540;  ///< Degrees a second.
    bool useAgentRotation = true;
    bool hideTimer = false;

    void SetHelperIdentity(std::string id, CollectibleKind allowed);
    void AttachManager(ResourceHelperManager& owner);
    const std::string& HelperId() const { return helperId; }
    CollectibleKind AllowedTypes() const { return allowedTypes; }
    /// Seconds of game time.
    double TimeLeft() const;
    HittableObject* CurrentNode() const;

    /// While it is already working, this only replaces the time left.
    void Begin(double seconds);
    /// Stops at once, without telling the manager.
    void EndNow();
    void ResetToHome(Vec3 home);
    /// As EndNow, and stands at its parent's origin.
    void GoIdleAtHome();
    /// The hit clip's event.
    void PerformHit();

    Animator* GetAnimator() const override { return animator; }
    Node* ToolObject() const override { return hammer; }
    Node& Transform() const override { return GetNode(); }
    void LookAt(Vec3 point) override;
    void OnPreempted(HittableObject& node) override { LetGo(node); }
    void OnTargetFinished(HittableObject& node) override { LetGo(node); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Routine WorkLoop();
    Routine StayAtNode();
    bool IsEligible(const HittableObject* node) const;
    HittableObject* PickNextTarget() const;
    bool OwnsNode() const;
    bool IsWithinReach() const;
    void MoveTowards(Vec3 point);
    bool HasAgent() const;
    void LetGo(const HittableObject& node);
    void StopWorking();
    void ShowSwing(bool swinging);

    std::string helperId = "helper_default";
    CollectibleKind allowedTypes = CollectibleKind::All;
    Ref<ResourceHelperManager> manager;
    Ref<HittableObject> current;
    RoutineHandle work;
    double endsAt = 0;
    float smoothedSpeed = 0;
    Vec3 lastPosition{0};
};

}  // namespace fairgrove
