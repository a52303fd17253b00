/*
 * Turns linear time into eased progress with GLM's curves, keeping no state.
 */
#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/core/Math.h"

namespace fairgrove {

float Eased(Ease ease, float t) {
    // The ends skip the curves, so even a Back ease starts at exactly 0 and finishes at exactly 1.
    // Time past the end is held there: 1.3 gives 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        // Both overshoot by ten percent.
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
    }
    return t;
}

}  // namespace fairgrove
