#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Scales the canvas on its node by the screen's width on a tall screen, and by its height on a wide one.
class AdjustCanvas : public Component {
private:
    void OnUpdate() override;

    Vec2 resolution{0};  ///< The screen size last applied.
};

}  // namespace fairgrove
