/*
 * Advances a share of the spline's length each update and writes the resulting pose to the node's
 * local transform.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Time.h"

namespace fairgrove {

void SplineFollower::SetProgress(double value) {
    progress = value;
    if (!spline) return;
    const Pose pose = spline->At(progress);
    GetNode().SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
}

void SplineFollower::OnUpdate() {
    if (!follow || !spline) return;
    // Dividing by the length turns metres into progress: 2 metres on a 50 metre spline add 0.04.
    const double next = progress + speed * Time::Delta() / spline->Length();
    if (wrap == Wrap::Once && next >= 1) follow = false;
    SetProgress(wrap == Wrap::Loop ? glm::fract(next) : std::min(next, 1.0));
}

}  // namespace fairgrove
