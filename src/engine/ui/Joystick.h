#pragma once

#include "engine/ui/Control.h"

namespace fairgrove {

/// A floating stick: it appears where a finger comes down in its rectangle, if nothing else wants the touch.
/// The arrow keys and WASD push it too. It reads zero while it is inactive or a screen covers it.
class Joystick : public Control {
public:
    RectTransform* background = nullptr;  ///< A child, shown while held; half its width is the range.
    RectTransform* handle = nullptr;      ///< A child of the background.
    bool isDragged = false;
    /// Raised once, the first time it is pushed beyond 0.1 of its range.
    Event<> onFirstDrag;

    /// Right and up are positive; never longer than 1.
    Vec2 Direction() const;
    /// Lets go as if the finger were lifted; that finger does nothing more.
    void Release();

private:
    void OnEnable() override { Release(); }
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(Vec2 pixel) override;
    void OnDrag(Vec2 pixel) override;
    void OnPointerUp(bool) override { Release(); }

    std::optional<Vec2> origin;  ///< Where the finger came down, while there is one.
    Vec2 push{0};
    bool everDragged = false;
};

}  // namespace fairgrove
