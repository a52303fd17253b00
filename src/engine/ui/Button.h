#pragma once

#include "engine/ui/Control.h"

namespace fairgrove {

/// Fires when a finger is lifted on it, and is drawn squashed while it is held.
class Button : public Control {
public:
    Event<> onClick;
    bool squashes = true;

    /// Raised just before any button's `onClick`.
    static inline Event<Button&> onAnyClick;

private:
    float DrawnScale() const override;
    void OnPointerDown(Vec2 pixel) override;
    void OnPointerUp(bool inside) override;

    bool held = false;
    double changedAt = -1;
};

}  // namespace fairgrove
