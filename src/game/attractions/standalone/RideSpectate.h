#pragma once

#include "game/foundation/camera/CMRideViewController.h"

namespace fairgrove {

class IRideMotion;

/// Watches a running ride with the ride view camera rather than with a camera state.
class RideSpectate : public Component {
public:
    enum class SpectateType { Follow, Fixed };

    CMRideViewController* cm = nullptr;  ///< The first in the scene unless set.
    IRideMotion* motion = nullptr;
    SpectateType spectateType = SpectateType::Follow;
    Node* rideRoot = nullptr;
    Node* followAnchor = nullptr;
    CMRideViewController::FollowRotMode followRot = CMRideViewController::FollowRotMode::UseAnchorRotation;
    bool hardFollowPosition = true;
    float travelToRideSeconds = 1;
    Node* fixedLookTarget = nullptr;
    Node* fixedPose = nullptr;
    float travelToFixedSeconds = 1;

    void TryStartSpectate();
    void StopSpectate();
    bool CanSpectateNow() const;
    bool IsSpectating() const { return watchCo.IsRunning(); }

private:
    void OnCreate() override;
    bool HasView() const {
        return spectateType == SpectateType::Fixed ? fixedPose && fixedLookTarget : rideRoot && followAnchor;
    }
    Routine Watch();

    RoutineHandle watchCo;
};

}  // namespace fairgrove
