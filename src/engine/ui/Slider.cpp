/*
 * Holds a value within its limits and mirrors it in the fill and handle. Touches go through
 * SetValue, which leaves the storing and drawing to SetValueWithoutNotify and then raises the
 * events.
 */
#include "engine/ui/Slider.h"

namespace fairgrove {

void Slider::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag within one whole step raises nothing.
    if (current == before) return;
    onAnyValueChanged.Raise(*this);
    onValueChanged.Raise(current);
}

void Slider::SetValueWithoutNotify(float value) {
    current = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    // An empty range counts as full, which also avoids dividing by zero.
    const float fraction = maxValue > minValue ? (current - minValue) / (maxValue - minValue) : 1;
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::OnDrag(Vec2 pixel) {
    // The handle is anchored in its parent, so the finger is measured there too.
    const RectTransform& track = handle ? *handle->GetNode().Parent()->Get<RectTransform>() : RectOf(*this);
    const Rect rect = track.LocalRect();
    if (const auto local = track.ScreenToLocal(pixel))
        SetValue(glm::mix(minValue, maxValue, Clamp01((local->x - rect.min.x) / rect.Size().x)));
}

}  // namespace fairgrove
