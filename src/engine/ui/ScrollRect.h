#pragma once

#include "engine/ui/Control.h"

namespace fairgrove {

/// A vertical scroll view with drag, inertia and the wheel, on unscaled time. Its own rectangle is the
/// viewport and clips. A drag that begins on a button inside it scrolls instead of clicking.
class ScrollRect : public Control {
public:
    /// A child anchored and pivoted at the top: its anchored y runs from 0 to its height less the viewport's.
    RectTransform* content = nullptr;

    /// 1 at the top, 0 at the bottom. Also stops any movement.
    void SetVerticalNormalizedPosition(float position);

private:
    friend class TouchRouter;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(Vec2 pixel) override;
    void OnDrag(Vec2 pixel) override;
    void OnPointerUp(bool inside) override;
    void ScrollBy(float units);
    float Range() const;

    std::optional<float> grabbedAt;  ///< The finger's height in the viewport, while there is one.
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace fairgrove
