/*
 * Eases the camera toward targetFollow late in each frame, unless it is paused, has no target or
 * is running a preview. The preview member links the two methods: while PreviewLocation's sequence
 * is active, following stands still, so the two never pull the node in different directions.
 */
#include "game/foundation/camera/standalone/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {

void CameraFollow::OnLateUpdate() {
    if (IsPaused || !targetFollow || preview.IsActive()) return;
    // Clamped so that a long frame cannot overshoot: at speed 10, 0.02 s covers 0.2 of the gap,
    // and 0.1 s or more covers all of it.
    const float share = Clamp01(m_FollowSpeed * Time::Delta());
    GetNode().SetPosition(glm::mix(GetNode().Position(), targetFollow->Position(), share));
}

void CameraFollow::PreviewLocation(const Node& target, float delay) {
    if (!targetFollow) return;
    const float distance = glm::distance(target.Position(), targetFollow->Position());
    const float seconds = distance > 0 ? m_FollowSpeed / distance : 0;
    preview.Kill();
    preview = tween::Sequence(*this)
                  .Append(tween::Move(GetNode(), target.Position(), seconds))
                  .AppendInterval(delay)
                  .Append(tween::Move(GetNode(), targetFollow->Position(), seconds));
}

}  // namespace fairgrove
