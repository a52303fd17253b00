/*
 * Scrolls by moving the content's anchored y between 0 and Range. While a finger is down, OnDrag
 * moves the content and OnUpdate measures a speed; once it is up, OnUpdate coasts on that speed
 * until it is slow enough to rest.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"

namespace fairgrove {

// Content shorter than the viewport gives 0, so it cannot scroll.
float ScrollRect::Range() const { return std::max(0.0f, content->Size().y - RectOf(*this).Size().y); }

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    content->anchoredPosition.y = (1 - Clamp01(position)) * Range();
    velocity = 0;
}

void ScrollRect::ScrollBy(float units) {
    content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + units, 0.0f, Range());
}

void ScrollRect::OnCreate() { RectOf(*this).clipsChildren = true; }

void ScrollRect::OnUpdate() {
    constexpr float kFriction = 3.5f, kSmoothing = 20, kRest = 5;
    const float delta = Time::UnscaledDelta();
    // The speed below divides by this.
    if (delta == 0) return;
    if (grabbedAt) {
        // Taking the movement and leaving 0 lets a finger held still bring the speed down before
        // it lifts.
        velocity =
            glm::mix(velocity, std::exchange(draggedThisFrame, 0) / delta, Clamp01(delta * kSmoothing));
    } else if (std::abs(velocity) > kRest) {
        ScrollBy(velocity * delta);
        // Exponential decay does not depend on the frame rate: about 3% is left after a second.
        velocity *= std::exp(-kFriction * delta);
    }
}

void ScrollRect::OnPointerDown(Vec2 pixel) {
    grabbedAt = RectOf(*this).ScreenToLocal(pixel).value_or(Vec2(0)).y;
    velocity = draggedThisFrame = 0;
}

void ScrollRect::OnDrag(Vec2 pixel) {
    const auto local = RectOf(*this).ScreenToLocal(pixel);
    if (!local || !grabbedAt) return;
    // Measures from the last drag and moves the mark on, so no movement counts twice.
    const float moved = local->y - *std::exchange(grabbedAt, local->y);
    draggedThisFrame += moved;
    ScrollBy(moved);
}

void ScrollRect::OnPointerUp(bool) { grabbedAt.reset(); }

}  // namespace fairgrove
