/*
 * Turns one finger's drag into a direction, measured from where it came down. The held state lives
 * in the origin: while it is set the drag decides, otherwise the keys do.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/TouchRouter.h"

namespace fairgrove {

Vec2 Joystick::Direction() const {
    if (origin) return push;
    const Vec2 keys = Input::Get().keys;
    // A pick at the middle of the screen stands for the whole screen being covered.
    if (keys == Vec2(0) || !IsActiveAndEnabled() || TouchRouter::IsCovered(Screen::Get().size * 0.5f))
        return Vec2(0);
    return glm::normalize(keys);
}

void Joystick::Release() {
    origin.reset();
    push = Vec2(0);
    background->GetNode().SetActive(false);
}

void Joystick::OnUpdate() {
    constexpr float kFirstDrag = 0.1f;
    if (everDragged || glm::length(Direction()) <= kFirstDrag) return;
    everDragged = true;
    onFirstDrag.Raise();
}

void Joystick::OnPointerDown(Vec2 pixel) {
    origin = RectOf(*this).ScreenToLocal(pixel);
    if (!origin) return;
    background->anchoredPosition = *origin;
    background->GetNode().SetActive(true);
    OnDrag(pixel);
}

void Joystick::OnDrag(Vec2 pixel) {
    const auto local = RectOf(*this).ScreenToLocal(pixel);
    if (!origin || !local) return;
    const float range = background->Size().x / 2;
    // With a range of 100, a drag of 50 gives 0.5 and one of 300 gives 1.
    push = (*local - *origin) / std::max(range, glm::distance(*local, *origin));
    // At full push a quarter of the handle's width sticks out past the edge.
    handle->anchoredPosition = push * (range - handle->Size().x / 4);
}

}  // namespace fairgrove
