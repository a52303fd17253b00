#pragma once

#include "engine/camera/Camera.h"

namespace fairgrove {

/// Turns its node's +Z toward the camera.
class FaceToCamera : public Component {
public:
    Ref<Camera> targetCamera;  ///< The main one unless set.
    bool onlyYaw = false;
    float smoothTime = 0;  ///< Seconds; 0 or less turns at once.
    bool invert = false;   ///< Turns it away instead, which is how a canvas is read.

private:
    void OnLateUpdate() override;
};

}  // namespace fairgrove
