#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// On a child of the camera: streams its own children past the eye, over and over.
class SpeedLines : public Component {
public:
    float speed = 14;  ///< Metres a second.
    float depth = 6;   ///< How far ahead a line reappears.

private:
    void OnUpdate() override;
};

}  // namespace fairgrove
