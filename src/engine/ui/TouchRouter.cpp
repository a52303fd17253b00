/*
 * Turns the phases of each finger into presses, drags and lifts, and keeps what the finger came
 * down on in `fingers`. A press searches the canvases from the top, then asks physics for a
 * tappable collider, and falls back to a joystick last. A lift searches again, so a tap counts
 * only if the finger ends over what it holds. Moves of a finger without an entry are ignored.
 */
#include "engine/ui/TouchRouter.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/AppLocal.h"
#include "engine/physics/Physics.h"
#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace fairgrove {
namespace {

using Target = TouchRouter::Target;

constexpr float kDragThreshold = 0.02f;  ///< Of the screen's shorter side.
constexpr float kWheelUnits = 140;

/// One search of the canvases, from the top down.
struct Search {
    Vec2 pixel;
    Joystick* joystick = nullptr;  ///< The topmost one passed on the way.

    // A joystick does not stop the search; it is only remembered, so that buttons and world
    // objects beneath it win. Other nodes stop it through an enabled control, or through an image
    // that accepts raycasts at this pixel. A slider with `takesTouch` off can still do so by its
    // image.
    bool TakesTouch(const Node& node) {
        const auto* control = node.Get<Control>();
        if (auto* stick = node.Get<Joystick>()) {
            if (!joystick && stick->IsEnabled()) joystick = stick;
            return false;
        }
        const auto* slider = node.Get<Slider>();
        if (control && control->IsEnabled() && (!slider || slider->takesTouch)) return true;
        const auto* image = node.Get<Image>();
        const auto* filter = node.Get<IRaycastFilter>();
        return image && image->IsEnabled() && image->raycastTarget &&
               (!filter || filter->IsRaycastLocationValid(pixel));
    }

    // Children are tried before their parent and last to first, the reverse of the painting order,
    // so the frontmost hit wins. A child may lie outside its parent and still be hit, unless the
    // parent clips. `interactable` is passed by value, so a group switches off only its own
    // subtree.
    std::optional<Target> In(const Node& node, bool interactable) {
        const auto* rect = node.IsActive() ? node.Get<RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        if (const auto* group = node.Get<CanvasGroup>()) {
            if (group->alpha <= 0 || !group->blocksRaycasts) return std::nullopt;
            interactable &= group->interactable;
        }
        const bool inside = rect->ContainsScreenPoint(pixel);
        if (rect->clipsChildren && !inside) return std::nullopt;
        const auto& children = node.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (const auto target = In(**child, interactable)) return target;
        }
        if (!inside || !TakesTouch(node)) return std::nullopt;
        Control* control = node.GetInParents<Control>();
        // An empty target still counts as a hit, so a group that is not interactable blocks what
        // lies behind it.
        if (!interactable) return Target{};
        // A list can still be dragged by a button that is switched off.
        if (control && !control->interactable) control = node.GetInParents<ScrollRect>();
        return Target{control && control->interactable ? control : nullptr};
    }

    std::optional<Target> InCanvases(bool screenOnly) {
        const auto canvases = Canvas::InDrawOrder();
        for (auto top = canvases.rbegin(); top != canvases.rend(); ++top) {
            Canvas* canvas = *top;
            // Stopping here relies on the draw order putting screen canvases last.
            if (screenOnly && canvas->mode != Canvas::Mode::Screen) break;
            canvas->LayOut();
            if (const auto target = In(canvas->GetNode(), true)) return target;
        }
        return std::nullopt;
    }
};

ScrollRect* ScrollViewOf(const std::optional<Target>& target) {
    return target && target->control ? target->control->GetNode().GetInParents<ScrollRect>() : nullptr;
}

}  // namespace

TouchRouter& TouchRouter::Get() { return AppLocal<TouchRouter>(); }

TouchRouter::TouchRouter() {
    App::Current().At(App::Phase::Input).Add(this, [this] { Update(); });
}

std::optional<Target> TouchRouter::Pick(Vec2 pixel) {
    Search search{pixel};
    if (const auto target = search.InCanvases(false)) return target;
    if (Collider* button =
            Camera::Main() ? Physics::PickTappable(Camera::Main()->ScreenToRay(pixel)) : nullptr) {
        return Target{.collider = button};
    }
    return search.joystick ? std::optional(Target{search.joystick}) : std::nullopt;
}

bool TouchRouter::IsCovered(Vec2 pixel) { return Search{pixel}.InCanvases(true).has_value(); }

void TouchRouter::Update() {
    const Input& input = Input::Get();
    for (const Touch& touch : input.touches) {
        if (touch.phase == Touch::Phase::Down) {
            Press(touch);
        } else if (touch.phase != Touch::Phase::Move) {
            Lift(touch);
        } else if (fingers.contains(touch.finger)) {
            Drag(fingers[touch.finger], touch.position);
        }
    }
    if (input.wheel == 0) return;
    if (ScrollRect* view = ScrollViewOf(Pick(input.pointer))) view->ScrollBy(-input.wheel * kWheelUnits);
}

void TouchRouter::Press(const Touch& touch) {
    // A finger still on record is cancelled first, so its old control gets `OnPointerUp(false)`
    // before the new press.
    Lift({Touch::Phase::Cancel, touch.position, touch.finger});
    const auto target = Pick(touch.position);
    if (!target) return;
    const auto holdsIt = [&](const auto& entry) { return entry.second.target.control == target->control; };
    // A control answers to one finger at a time. A second one is not recorded, so its moves and
    // its lift do nothing.
    if (target->control && std::ranges::any_of(fingers, holdsIt)) return;

    fingers[touch.finger] = {*target, touch.position};
    if (target->control) target->control->OnPointerDown(touch.position);
}

void TouchRouter::Drag(Finger& finger, Vec2 pixel) {
    Ref<Control>& control = finger.target.control;
    if (!control || !control->IsActiveAndEnabled()) return;

    const Vec2 screen = Screen::Get().size;
    Control* view = ScrollViewOf(finger.target);
    // Only vertical travel counts: on a 1080 by 1920 screen, more than 21.6 pixels hands the
    // finger to the enclosing list. The first control is released with false, and the list's press
    // starts at the current pixel, not at `downAt`.
    if (view && view != control &&
        std::abs(pixel.y - finger.downAt.y) > kDragThreshold * std::min(screen.x, screen.y)) {
        control->OnPointerUp(false);
        control = view;
        control->OnPointerDown(pixel);
    }
    control->OnDrag(pixel);
}

void TouchRouter::Lift(const Touch& touch) {
    // The finger is already forgotten when the callbacks run. Any phase but Up leaves `under`
    // empty, so a cancelled touch releases its control with false and taps no collider.
    const auto entry = fingers.extract(touch.finger);
    if (!entry) return;
    const Target& pressed = entry.mapped().target;
    const Target under = touch.phase == Touch::Phase::Up ? Pick(touch.position).value_or(Target{}) : Target{};
    if (pressed.control) pressed.control->OnPointerUp(under.control == pressed.control);
    if (pressed.collider && under.collider == pressed.collider) Physics::Tap(*pressed.collider);
}

}  // namespace fairgrove
