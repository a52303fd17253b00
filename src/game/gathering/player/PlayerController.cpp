/*
 * Drives the character from the stick. OnUpdate reads the stick into _input and shows or hides the
 * swing; the physics step then either turns the body toward the aim point or walks it, never both.
 * Targets arrive through SetTarget and aim points through LookAt, while the hit clip calls
 * PerformHit to land the blow. Tool and speed are taken from the save at start and again whenever
 * their setters run.
 */
#include "game/gathering/player/PlayerController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/widgets/FillBarController.h"
#include "game/gathering/nodes/ResourceManager.h"

namespace fairgrove {
namespace {

constexpr float kWalkThreshold = 0.1f;
constexpr float kTurnRate = 10;
/// Whatever the save says, the player can move and cannot step over a fence.
constexpr float kSlowest = 1, kFastest = 20;

}  // namespace

void PlayerController::OnCreate() { rb = GetNode().Get<Rigidbody>(); }

void PlayerController::OnStart() {
    SetPlayerHammer();
    SetPlayerSpeed();
}

FillBarController* PlayerController::FillBar() const { return GetNode().Get<FillBarController>(); }

void PlayerController::OnUpdate() {
    _input = joystick ? joystick->Direction() : Vec2(0);
    if (currentTarget) ShowSwing(!IsMoving());
}

void PlayerController::OnPhysicsStep() {
    if (!rb) return;
    if (IsHitting()) {
        Aim();
    } else {
        Move();
    }
}

void PlayerController::Move() {
    // This threshold is lower than kDeadzone: a push of 0.15 walks when there is no target, but
    // with one it still counts as standing and the swing goes on. Normalising makes any walking
    // push move at full speed.
    const bool walking = glm::length(_input) > kWalkThreshold;
    const Vec3 direction = walking ? Normalized(OnGround(_input)) : Vec3(0);
    if (animator) {
        animator->SetFloat("HorizontalSpeed", direction.x);
        animator->SetFloat("VerticalSpeed", direction.z);
    }
    if (!walking) return;
    rb->MovePosition(rb->Position() + direction * moveSpeed * Time::kFixedDelta);
    rb->MoveRotation(Slerp(rb->Rotation(), LookRotation(direction), Time::kFixedDelta * kTurnRate));
    joystick->isDragged = true;
}

void PlayerController::Aim() {
    if (!_aimPoint) return;
    const Vec3 toTarget = Flat(*_aimPoint - rb->Position());
    // Nearer than 0.01 there is no usable direction to turn to.
    if (LengthSquared(toTarget) < 0.0001f) return;
    rb->MoveRotation(
        RotateTowards(rb->Rotation(), LookRotation(toTarget), lookAtSpeedDeg * Time::kFixedDelta));
}

void PlayerController::ShowSwing(bool swinging) {
    if (animator) animator->SetBool("Hit", swinging);
    if (currentHammer) currentHammer->SetActive(swinging);
    if (hammerEffect) hammerEffect->SetActive(swinging);
}

void PlayerController::SetTarget(IHittable* target) {
    if (target == currentTarget) return;
    currentTarget = target;
    if (!target) _aimPoint.reset();
    // OnUpdate leaves the swing alone once there is no target, so losing one has to hide it here.
    ShowSwing(IsHitting());
}

void PlayerController::ForceStopHitNow(const IHittable* part) {
    // When another part is named the target stays, and OnUpdate shows the swing again if the stick
    // is at rest.
    if (!part || part == currentTarget) currentTarget = nullptr;
    _aimPoint.reset();
    ShowSwing(false);
}

void PlayerController::PerformHit() {
    if (currentTarget) currentTarget->OnHit();
}

void PlayerController::HardStop() {
    if (!rb) return;
    rb->Stop();
    if (!joystick) return;
    joystick->Release();
    joystick->isDragged = false;
    // A physics step may come before the next OnUpdate and would otherwise walk on with the old
    // input.
    _input = Vec2(0);
}

void PlayerController::SetPlayerHammer() {
    // ShowSwing touches the current hammer alone, so the previous one must be hidden before the
    // change.
    for (Node* hammer : hammerStates) hammer->SetActive(false);
    if (const int count = static_cast<int>(hammerStates.size())) {
        // Levels count from 1: with three hammers, level 2 takes index 1, level 0 takes index 0
        // and level 5 takes index 2.
        currentHammer = hammerStates[std::clamp(SavedPlayer().weaponLevel, 1, count) - 1];
    }
    if (Installer().resourceManager) Installer().resourceManager->UpdateData();
}

void PlayerController::SetPlayerSpeed() {
    // Worked out afresh from the saved speed, so boosts do not pile up. The clamp comes before the
    // boost: a saved 12 with a factor of 1.5 gives 18.
    moveSpeed = std::clamp(SavedPlayer().playerSpeed, kSlowest, kFastest) * speedBoost;
}

void PlayerController::SetSpeedBoost(float factor) {
    speedBoost = factor;
    SetPlayerSpeed();
}

void PlayerController::Add1Ticket() { Wallet().Add(ResourceType::Tickets, 1); }

}  // namespace fairgrove
