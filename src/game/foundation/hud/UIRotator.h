/*
 * Turns the node about its own z axis by rotationSpeed times the frame time, so 100 degrees a
 * second over 0.02 s gives 2 degrees, negative when clockwise.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace fairgrove {

/// Spins a rectangle.
class UIRotator : public Component {
public:
    float rotationSpeed = 100;  ///< Degrees a second.
    bool rotateClockwise = true;

private:
    void OnUpdate() override {
        const float turn = rotationSpeed * Time::Delta() * (rotateClockwise ? -1 : 1);
        // Normalised because rounding errors would otherwise build up in the quaternion frame
        // after frame.
        GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Euler(0, 0, turn)));
    }
};

}  // namespace fairgrove
