#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fairgrove {

/// Rocks the tutorial hand while it is shown.
class HandPingPong : public Component {
public:
    int axis = 2;
    float targetAngle = -20;
    float toDuration = 0.25f;
    Ease ease = Ease::InOutQuad;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 startEuler{0};
    Tween rocking;
};

}  // namespace fairgrove
