#pragma once

#include "engine/ui/RectTransform.h"

namespace fairgrove {

/// Something that takes touches in its node's rectangle. The topmost control on the screen takes a touch,
/// then world canvases and 3D buttons, and only then a Joystick. What cannot be seen takes none.
class Control : public Component {
public:
    /// A control that is not interactable still keeps the touch from what is below, and is drawn dimmed.
    bool interactable = true;

    /// Whether a finger put down at `pixel` right now would press this control.
    bool IsReachableAt(Vec2 pixel) const;

protected:
    friend class TouchRouter;
    friend class UiPainter;

    /// The factor on its size when it is drawn.
    virtual float DrawnScale() const { return 1; }
    virtual void OnPointerDown(Vec2 /*pixel*/) {}
    virtual void OnDrag(Vec2 /*pixel*/) {}
    /// `inside` is false when the finger left, the touch was cancelled or a ScrollRect took it over.
    virtual void OnPointerUp(bool /*inside*/) {}
};

}  // namespace fairgrove
