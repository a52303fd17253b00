/*
 * Moves each child toward z = 0 every frame and wraps it round within depth.
 */
#include "game/foundation/camera/SpeedLines.h"

#include "engine/core/Time.h"

namespace fairgrove {

void SpeedLines::OnUpdate() {
    for (Node* line : GetNode().Children()) {
        Vec3 position = line->LocalPosition();
        // glm::mod floors, so with depth 6 a z of -0.1 becomes 5.9, not -0.1.
        position.z = glm::mod(position.z - speed * Time::Delta(), depth);
        line->SetLocalPosition(position);
    }
}

}  // namespace fairgrove
