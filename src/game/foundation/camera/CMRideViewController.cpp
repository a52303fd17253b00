/*
 * Drives the virtual camera's node by hand while a ride is watched. A start checks the mode,
 * switches off the camera's own follow and aim parts, and runs a view routine that travels out and
 * then tracks the ride until it is replaced. An exit replaces that routine with the return, which
 * chases the player and hands control back at the end. The mode stays set through the return, and
 * that is what refuses new starts until the camera is home.
 */
#include "game/foundation/camera/CMRideViewController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

constexpr float kShortestTime = 0.01f;
constexpr float kFixedPoseSmoothTime = 0.05f;

Quat Aim(Vec3 from, Vec3 point) { return LookRotation(Normalized(point - from)); }

// Turns a pose kept in the ride's own space into a world pose for where the ride is now.
Pose PoseOn(const Node& ride, const Pose& local) {
    return {ride.TransformPoint(local.position), ride.Rotation() * local.rotation};
}

/// How much of the remaining turn this frame of a return makes: little until the camera is most of the way
/// home.
float ReturnTurnWeight(float progress, float seconds) {
    // A time of zero gets a huge rate, which makes the first factor practically 1. The second
    // factor is 0.1 at a progress of 0.6, 0.55 at 0.8 and 1 at the end.
    const float rate = seconds > 0 ? 4 / seconds : 1e6f;
    return (1 - std::exp(-rate * Time::Delta())) * (0.1f + 0.9f * SmoothStep((progress - 0.6f) / 0.4f));
}

}  // namespace

void CMRideViewController::OnCreate() {
    if (!cm) cm = FindFirst<VirtualCamera>();
    if (!player && cm) player = cm->trackingTarget;
    brain = FindFirst<CameraBrain>();
}

void CMRideViewController::StartFixedLook(Node* ride, Node* fixedPose, float travelSeconds) {
    if (!CanStart(ride, fixedPose)) return;
    StartView(PreviewMode::FixedLook, FixedLook(ride, fixedPose, travelSeconds));
}

void CMRideViewController::StartFollowLook(Node* ride, Node* anchorOnRide, float travelSeconds,
                                           FollowRotMode rotMode, bool hardFollowPosition) {
    if (!CanStart(ride, anchorOnRide)) return;
    // The anchor is stored relative to the ride once, so later the ride alone is needed to place
    // the camera. The conjugate undoes the ride's rotation, which holds for unit quaternions.
    const Pose anchor{ride->InverseTransformPoint(anchorOnRide->Position()),
                      glm::conjugate(ride->Rotation()) * anchorOnRide->Rotation()};
    StartView(PreviewMode::FollowLook, FollowLook(ride, anchor, travelSeconds, rotMode, hardFollowPosition));
}

void CMRideViewController::StartFollowLookNoRotateHard(Node* ride, Node* anchorOnRide, float travelSeconds) {
    StartFollowLook(ride, anchorOnRide, travelSeconds, FollowRotMode::KeepInitialRotation, true);
}

void CMRideViewController::StartFixedPosition() {
    StartFollowLook(coasterRoot, coasterSeatAnchor, 1, FollowRotMode::UseAnchorRotation, true);
}

void CMRideViewController::StartBoatRidePosition() {
    StartFollowLook(boatRoot, boatFixedPose, 1, FollowRotMode::UseAnchorRotation, true);
}

// Works during a return too, which it starts afresh from the current pose. The mode is left alone
// here; GiveControlBack clears it.
void CMRideViewController::ExitToPlayer(float travelSeconds) {
    if (mode == PreviewMode::None) return;
    tickCo.Stop();
    runCo = Restart(runCo, ReturnToPlayer(travelSeconds < 0 ? travelBackSeconds : travelSeconds));
}

bool CMRideViewController::CanStart(const Node* ride, const Node* view) const {
    return mode == PreviewMode::None && cm && player && ride && view;
}

void CMRideViewController::StartView(PreviewMode viewMode, Routine view) {
    mode = viewMode;
    TakeManualControl();
    runCo = Restart(runCo, std::move(view));
    tickCo = Restart(tickCo, LogSeconds());
}

// Must not run twice without GiveControlBack between: the second run would save the flags as false
// and the camera would never follow again. CanStart prevents that through the mode.
void CMRideViewController::TakeManualControl() {
    hadFollow = std::exchange(cm->follow.enabled, false);
    hadHard = std::exchange(cm->hardLookAt.enabled, false);
    hadComp = std::exchange(cm->rotationComposer.enabled, false);
    // Start from what is on screen, which may come from another camera, so that the travel begins
    // without a jump.
    if (const Camera* output = brain ? &brain->OutputCamera() : Camera::Main())
        Eye().SetPose(output->GetNode().GetPose());
}

void CMRideViewController::GiveControlBack() {
    cm->follow.enabled = hadFollow;
    cm->hardLookAt.enabled = hadHard;
    cm->rotationComposer.enabled = hadComp;
    cm->trackingTarget = player;
    mode = PreviewMode::None;
}

// Eases from the pose at the start to a target that stays fixed during the move. Zero seconds
// jumps there at once.
Routine CMRideViewController::MoveTo(Pose target, float seconds) {
    if (seconds < 0) seconds = travelOutSeconds;
    if (seconds <= 0) {
        Eye().SetPose(target);
        co_return;
    }
    const Pose from = Eye().GetPose();
    float elapsed = 0;
    // Once the time is up the pose rests on the target, so the count of settled frames can fill
    // and end the loop.
    for (int still = 0; still < settleFrames;) {
        elapsed += Time::Delta();
        const float t = SmoothStep(elapsed / seconds);
        Eye().SetPose(
            {glm::mix(from.position, target.position, t), Slerp(from.rotation, target.rotation, t)});
        still = IsAt(target) ? still + 1 : 0;
        co_await NextFrame();
    }
}

Routine CMRideViewController::FixedLook(Ref<Node> ride, Ref<Node> fixedPose, float seconds) {
    const Pose view{fixedPose->Position(), Aim(fixedPose->Position(), ride->Position() + lookAtOffset)};
    co_await MoveTo(view, seconds);
    for (Vec3 velocity(0);;) {
        co_await EndOfFrame();
        // The nodes may have gone during the wait. Ending here leaves the mode set, so
        // ExitToPlayer can still bring the camera back.
        if (!ride || !fixedPose) co_return;
        Eye().SetPosition(SmoothDamp(Eye().Position(), fixedPose->Position(), velocity, kFixedPoseSmoothTime,
                                     Time::Delta()));
        TurnToward(*ride);
    }
}

Routine CMRideViewController::FollowLook(Ref<Node> ride, Pose anchor, float seconds, FollowRotMode rotMode,
                                         bool hardPosition) {
    // The travel aims at where the anchor is now. What the ride has moved by the time of arrival
    // is made up in the loop, at once for a hard position and smoothly otherwise.
    const Pose view = PoseOn(*ride, anchor);
    co_await MoveTo(view, seconds);
    for (Vec3 velocity(0);;) {
        co_await EndOfFrame();
        if (!ride) co_return;
        const auto [position, rotation] = PoseOn(*ride, anchor);
        Eye().SetPosition(hardPosition ? position
                                       : SmoothDamp(Eye().Position(), position, velocity, followPosSmoothTime,
                                                    Time::Delta()));
        if (rotMode == FollowRotMode::LookAtRide) TurnToward(*ride);
        // KeepInitialRotation passes both checks without a turn, so the rotation reached by the
        // travel stays.
        if (rotMode != FollowRotMode::UseAnchorRotation) continue;
        anchorRotSeconds > 0 ? TurnToward(rotation, anchorRotSeconds) : Eye().SetRotation(rotation);
    }
}

Routine CMRideViewController::ReturnToPlayer(float seconds) {
    const Vec3 followOffset = cm->follow.followOffset;
    // Both offsets are from the player, so the player's position cancels out and one aim serves
    // for the whole return.
    const Quat aim = Aim(followOffset, cm->hardLookAt.lookAtOffset);
    const float initialDistance = glm::distance(Eye().Position(), player->Position() + followOffset);
    Vec3 velocity(0);
    for (int still = 0; still < settleFrames;) {
        // Worked out again each frame because the player may move during the return.
        const Pose home{player->Position() + followOffset, aim};
        const Vec3 position = SmoothDamp(Eye().Position(), home.position, velocity,
                                         std::max(seconds, kShortestTime), Time::Delta());
        // The share of the first distance already covered: from 10 units away with 4 left it is
        // 0.6. A start at home counts as complete, which avoids dividing by zero.
        const float progress =
            initialDistance <= 0.001f ? 1 : 1 - glm::distance(position, home.position) / initialDistance;
        Eye().SetPose({position, Slerp(Eye().Rotation(), aim, ReturnTurnWeight(progress, seconds))});
        still = IsAt(home) ? still + 1 : 0;
        co_await NextFrame();
    }
    GiveControlBack();
}

// Has no end of its own; ExitToPlayer stops it through tickCo.
Routine CMRideViewController::LogSeconds() {
    for (int seconds = 1;; ++seconds) {
        co_await Seconds(1);
        Log::Info("[RideView] {} — {}s", mode == PreviewMode::FixedLook ? "FixedLook" : "FollowLook",
                  seconds);
    }
}

Node& CMRideViewController::Eye() const { return cm->GetNode(); }

bool CMRideViewController::IsAt(const Pose& pose) const {
    return LengthSquared(Eye().Position() - pose.position) <= posEpsilon * posEpsilon &&
           AngleBetween(Eye().Rotation(), pose.rotation) <= rotEpsilonDeg;
}

void CMRideViewController::TurnToward(Quat rotation, float seconds) {
    // The exponential makes the turn independent of the frame rate: after the given seconds about
    // 98% of a fixed turn is done. With 0.35 seconds at 60 frames a second, each frame covers
    // about 17% of what is left.
    const float weight = 1 - std::exp(-4 * Time::Delta() / std::max(seconds, kShortestTime));
    Eye().SetRotation(Slerp(Eye().Rotation(), rotation, weight));
}

void CMRideViewController::TurnToward(const Node& ride) {
    TurnToward(Aim(Eye().Position(), ride.Position() + lookAtOffset), followRotSeconds);
}

}  // namespace fairgrove
