#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

/// A plain follow camera, for a scene without the camera rig.
class CameraFollow : public Component {
public:
    static inline Ref<CameraFollow> CF;

    Ref<Node> targetFollow;
    float m_FollowSpeed = 10;
    bool IsPaused = false;

    void SetTarget(Node* target) { targetFollow = target; }
    /// Moves to `target`, stays for `delay` seconds and comes back.
    void PreviewLocation(const Node& target, float delay);

private:
    void OnCreate() override { CF = this; }
    void OnLateUpdate() override;

    Tween preview;
};

}  // namespace fairgrove
