#pragma once

#include "engine/core/Input.h"
#include "engine/ui/Image.h"

namespace fairgrove {

/// The tutorial highlight: keeps a hole in a darkening overlay over one rectangle.
class UIHoleController : public Component {
public:
    RectTransform* targetRect = nullptr;
    Image* overlay = nullptr;
    float edgeFade = 0.03f;

    void ShowArea() {
        const Rect area = targetRect->ScreenRect();
        const Vec2 screen = Screen::Get().size;
        overlay->hole = Image::Hole{area.Center() / screen, area.Size() / screen, edgeFade};
    }

private:
    void OnLateUpdate() override { ShowArea(); }
};

}  // namespace fairgrove
