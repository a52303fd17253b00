#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class CameraBrain;
class VirtualCamera;

/// Takes the play camera off the player to watch a ride, and brings it back without a jump.
/// A negative travel time stands for the matching default. Starts are ignored until the last return has
/// ended.
class CMRideViewController : public Component {
public:
    enum class PreviewMode { None, FixedLook, FollowLook };
    enum class FollowRotMode { LookAtRide, UseAnchorRotation, KeepInitialRotation };

    VirtualCamera* cm = nullptr;
    Node* player = nullptr;
    Vec3 lookAtOffset{0, 1.5f, 0};  ///< From a ride's position to the point aimed at.
    float travelOutSeconds = 1;
    float travelBackSeconds = 1;
    // A move ends after `settleFrames` frames in a row within both tolerances.
    float posEpsilon = 0.02f;
    float rotEpsilonDeg = 0.5f;
    int settleFrames = 5;
    float followPosSmoothTime = 0.35f;
    float followRotSeconds = 0.35f;
    float anchorRotSeconds = 0;  ///< 0 takes the anchor's rotation exactly.
    // The two preset views.
    Ref<Node> boatRoot;
    Ref<Node> boatFixedPose;
    Ref<Node> coasterRoot;
    Ref<Node> coasterSeatAnchor;

    /// Stands at `fixedPose`, aimed at the ride.
    void StartFixedLook(Node* ride, Node* fixedPose, float travelSeconds);
    /// Moves with the ride, from where `anchorOnRide` is on it now.
    void StartFollowLook(Node* ride, Node* anchorOnRide, float travelSeconds, FollowRotMode rotMode,
                         bool hardFollowPosition);
    void StartFollowLookNoRotateHard(Node* ride, Node* anchorOnRide, float travelSeconds);
    void StartFixedPosition();
    void StartBoatRidePosition();
    void ExitToPlayer(float travelSeconds);
    void Exit() { ExitToPlayer(1); }

    PreviewMode Mode() const { return mode; }

private:
    void OnCreate() override;

    bool CanStart(const Node* ride, const Node* view) const;
    void StartView(PreviewMode viewMode, Routine view);
    void TakeManualControl();
    void GiveControlBack();

    Routine MoveTo(Pose target, float seconds);
    Routine FixedLook(Ref<Node> ride, Ref<Node> fixedPose, float seconds);
    Routine FollowLook(Ref<Node> ride, Pose anchor, float seconds, FollowRotMode rotMode, bool hardPosition);
    Routine ReturnToPlayer(float seconds);
    Routine LogSeconds();

    Node& Eye() const;
    bool IsAt(const Pose& pose) const;
    void TurnToward(Quat rotation, float seconds);
    void TurnToward(const Node& ride);

    PreviewMode mode = PreviewMode::None;
    CameraBrain* brain = nullptr;
    RoutineHandle runCo;
    RoutineHandle tickCo;
    bool hadFollow = false;
    bool hadHard = false;
    bool hadComp = false;
};

}  // namespace fairgrove
