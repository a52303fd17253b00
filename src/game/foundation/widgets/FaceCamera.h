#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps a world-space panel parallel to the screen.
class FaceCamera : public Component {
private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

}  // namespace fairgrove
