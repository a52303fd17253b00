#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/gathering/nodes/IHittable.h"
#include "game/gathering/player/IHitter.h"

namespace fairgrove {

class FillBarController;
class Joystick;
class Rigidbody;

/// The player's character. It walks while the stick is pushed and swings at its target while it is not.
/// It never looks for a target: nodes and wreck parts offer themselves through SetTarget.
class PlayerController : public Component, public IHitter {
public:
    Joystick* joystick = nullptr;
    Animator* animator = nullptr;
    std::vector<Node*> hammerStates;  ///< One for each tool level.
    Node* hammerEffect = nullptr;
    float moveSpeed = 5;         ///< Metres a second, any boost included.
    float lookAtSpeedDeg = 720;  ///< Degrees a second, toward a target.

    /// The timed dial over its head.
    FillBarController* FillBar() const;

    IHittable* CurrentTarget() const { return currentTarget; }
    bool IsMoving() const { return LengthSquared(_input) > kDeadzone * kDeadzone; }
    bool IsHitting() const { return currentTarget && !IsMoving(); }

    void SetTarget(IHittable* target);
    /// Ends the swing. The target is dropped too, unless `part` is given and is not the target.
    void ForceStopHitNow(const IHittable* part = nullptr);
    /// Ends the swing and keeps the target.
    void ResetFromHitAnimation() { ShowSwing(false); }
    /// The hit clip's event.
    void PerformHit();

    /// Stops the body and takes the stick out of the finger's hold.
    void HardStop();
    /// Takes up the saved tool level, and has every resource node do the same.
    void SetPlayerHammer();
    void SetPlayerSpeed();
    /// A factor on the saved speed that outlasts upgrades; 1 for none.
    void SetSpeedBoost(float factor);
    static void Add1Ticket();

    Animator* GetAnimator() const override { return animator; }
    Node* ToolObject() const override { return currentHammer; }
    Node& Transform() const override { return GetNode(); }
    void LookAt(Vec3 point) override { _aimPoint = point; }

private:
    static constexpr float kDeadzone = 0.2f;  ///< A stick pushed less than this does not break off a swing.

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void Move();
    void Aim();
    void ShowSwing(bool swinging);

    Rigidbody* rb = nullptr;
    Node* currentHammer = nullptr;
    Ref<IHittable> currentTarget;
    Vec2 _input{0};
    std::optional<Vec3> _aimPoint;
    float speedBoost = 1;
};

}  // namespace fairgrove
