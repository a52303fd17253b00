/*
 * Turns presses into clicks and derives the squash from the time since the last press or release,
 * so no tween is needed.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace fairgrove {

float Button::DrawnScale() const {
    constexpr float kSquashed = 0.9f, kDownSeconds = 0.06f, kUpSeconds = 0.2f;
    if (!squashes) return 1;
    // Once the time exceeds the duration, Eased holds at 1 and the scale stays put.
    const auto since = static_cast<float>(Time::UnscaledNow() - changedAt);
    return held ? glm::mix(1.0f, kSquashed, Eased(Ease::OutQuad, since / kDownSeconds))
                : glm::mix(kSquashed, 1.0f, Eased(Ease::OutBack, since / kUpSeconds));
}

void Button::OnPointerDown(Vec2) {
    held = true;
    changedAt = Time::UnscaledNow();
}

void Button::OnPointerUp(bool inside) {
    held = false;
    changedAt = Time::UnscaledNow();
    // Lifting the finger elsewhere releases without a click.
    if (!inside) return;
    onAnyClick.Raise(*this);
    onClick.Raise();
}

}  // namespace fairgrove
