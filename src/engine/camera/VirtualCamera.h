#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// A shot that the CameraBrain can show. Its behaviours pose its node each frame; with all of them switched
/// off the node stays wherever it is put.
class VirtualCamera : public Component {
public:
    /// Keeps an offset from the target.
    struct Follow {
        bool enabled = true;
        Vec3 followOffset{0};
        float damping = 0;             ///< Roughly the seconds it takes to catch up.
        bool turnsWithTarget = false;  ///< The offset is in the target's space.
    };
    /// Aims exactly at the target.
    struct HardLookAt {
        bool enabled = false;
        Vec3 lookAtOffset{0};
    };
    /// Turns softly toward the target.
    struct RotationComposer {
        bool enabled = false;
        Vec3 targetOffset{0};
        float damping = 0.3f;
    };

    Ref<Node> trackingTarget;
    Follow follow;
    HardLookAt hardLookAt;
    RotationComposer rotationComposer;
    float fieldOfView = 44;

    /// The extension hook: raised with the final pose at the end of each of this camera's updates.
    Event<const Pose&> onFinalize;

private:
    friend class CameraBrain;

    /// With `snap`, without any damping.
    void UpdatePose(bool snap);
};

}  // namespace fairgrove
