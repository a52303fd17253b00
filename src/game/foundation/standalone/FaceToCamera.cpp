/*
 * Turns the node toward the camera late in the frame.
 */
#include "game/foundation/standalone/FaceToCamera.h"

#include "engine/core/Time.h"

namespace fairgrove {

void FaceToCamera::OnLateUpdate() {
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) return;
    Vec3 toCamera = targetCamera->GetNode().Position() - GetNode().Position();
    if (onlyYaw) toCamera = Flat(toCamera);
    // A camera straight above or below leaves no horizontal direction to look along.
    if (onlyYaw && LengthSquared(toCamera) < 1e-6f) return;

    const Quat target = LookRotation(toCamera) * Euler(0, invert ? 180 : 0, 0);
    // With `smoothTime` 0.2 and a 0.02 s frame, t is 1 - e^-0.1, about 0.095.
    const float t = smoothTime <= 0 ? 1 : 1 - std::exp(-Time::Delta() / std::max(smoothTime, 1e-4f));
    GetNode().SetRotation(Slerp(GetNode().Rotation(), target, t));
}

}  // namespace fairgrove
