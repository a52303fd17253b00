/*
 * Converts between world space and screen pixels for a camera posed by its node. The matrices are
 * built afresh on each call, so they follow the node, the field of view and the screen size
 * without any cache to refresh.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Input.h"

namespace fairgrove {

Mat4 Camera::View() const {
    // The inverse of the node's pose: the point is moved first, then turned back by the conjugate,
    // which inverts a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 size = Screen::Get().size;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = Projection() * (View() * Vec4(point, 1));
    // `w` is the depth along the view. Its absolute value keeps a point behind the camera from
    // being mirrored, and the floor avoids dividing by 0.
    const Vec2 flat = Vec2(clip) / std::max(std::abs(clip.w), 1e-4f);
    return {(flat + 1.0f) * 0.5f * Screen::Get().size, clip.w};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec2 size = Screen::Get().size;
    // Dividing both axes by the height accounts for the aspect. On a 540x960 screen the centre
    // gives slope 0, and the top edge gives the tangent of half the field of view.
    const Vec2 slope = (pixel * 2.0f - size) / size.y * std::tan(glm::radians(fieldOfView) / 2);
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(Vec3(slope, 1))};
}

}  // namespace fairgrove
