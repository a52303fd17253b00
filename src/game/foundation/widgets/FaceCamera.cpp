/*
 * Copies the main camera's rotation onto the node every late update; without a main camera the
 * rotation stays as it was.
 */
#include "game/foundation/widgets/FaceCamera.h"

#include "engine/camera/Camera.h"

namespace fairgrove {

void FaceCamera::OnLateUpdate() {
    if (const Camera* mainCamera = Camera::Main()) GetNode().SetRotation(mainCamera->GetNode().Rotation());
}

}  // namespace fairgrove
