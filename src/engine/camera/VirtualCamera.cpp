/*
 * Poses a shot from its tracking target: position first, then the hard aim, then the soft one.
 * With no target the node keeps its pose, but onFinalize is still raised.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/Time.h"

namespace fairgrove {

void VirtualCamera::UpdatePose(bool snap) {
    const auto catchUp = [snap](float damping) {
        // Exponential decay covers about 95% of the gap in `damping` seconds, whatever the frame
        // rate.
        return snap || damping <= 0 ? 1 : 1 - std::exp(-3 * Time::Delta() / damping);
    };
    Pose pose = GetNode().GetPose();
    if (trackingTarget) {
        const Pose target = trackingTarget->GetPose();
        const Quat frame = follow.turnsWithTarget ? target.rotation : kNoRotation;
        const auto aimAt = [&](Vec3 offset) {
            // `pose` is captured by reference, so the aim starts from the position that Follow has
            // just set; aiming first would lag behind it.
            return LookRotation(target.position + frame * offset - pose.position);
        };
        if (follow.enabled)
            pose.position = glm::mix(pose.position, target.position + frame * follow.followOffset,
                                     catchUp(follow.damping));
        if (hardLookAt.enabled) pose.rotation = aimAt(hardLookAt.lookAtOffset);
        if (rotationComposer.enabled)
            pose.rotation =
                Slerp(pose.rotation, aimAt(rotationComposer.targetOffset), catchUp(rotationComposer.damping));
        // Stored before the event, so a listener that poses the node itself has the last word.
        GetNode().SetPose(pose);
    }
    onFinalize.Raise(pose);
}

}  // namespace fairgrove
