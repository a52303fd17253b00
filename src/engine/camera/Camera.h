#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// The eye that the screen shows. It looks along its node's +Z.
class Camera : public Component {
public:
    float fieldOfView = 44;  ///< Vertical, in degrees.
    float nearPlane = 0.5f;
    float farPlane = 160;

    /// The enabled camera, if there is one.
    static Camera* Main() { return main && main->IsActiveAndEnabled() ? main.Get() : nullptr; }

    Mat4 View() const;
    /// To GL clip space, at the screen's aspect.
    Mat4 Projection() const;
    /// Pixels in x and y; in z, the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

private:
    void OnEnable() override { main = this; }

    static inline Ref<Camera> main;
};

}  // namespace fairgrove
