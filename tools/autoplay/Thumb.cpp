/*
 * Acts as a single finger, sending touches to joystick, buttons and sliders. Before it presses a
 * control, it asks the touch router what lies at that pixel, so a covered control is not used.
 * `downAt` holds the place where the joystick was grabbed and is empty while it is not held; Tap
 * and Slide lift that touch before sending their own. Tap and Slide step the session themselves,
 * while Push leaves that to its caller.
 */
#include "autoplay/Thumb.h"

#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchRouter.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {
namespace {

Control* ControlAt(Vec2 pixel) {
    // A pixel off the screen gives null without asking the router.
    const auto target =
        Rect{Vec2(0), Screen::Get().size}.Contains(pixel) ? TouchRouter::Pick(pixel) : std::nullopt;
    return target ? target->control.Get() : nullptr;
}

const Node* FindReachable(const Node& parent, std::string_view name) {
    for (const Node* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->name == name && child->Get<Control>()) {
            // The control hit must sit on this very node. If something covers it, the search goes
            // on, as another node may bear the same name.
            const Control* hit = ControlAt(ScreenPointOf(*child));
            if (hit && &hit->GetNode() == child && hit->interactable) return child;
        }
        if (const Node* found = FindReachable(*child, name)) return found;
    }
    return nullptr;
}

Joystick& Stick() { return *Installer().GetPlayer()->joystick; }

}  // namespace

void Thumb::Push(Vec2 direction) {
    constexpr float kReach = 0.3f;  // Of the screen's height: well past the stick's range.
    // The game takes the stick away at times, and gives it back only to a new touch.
    if (downAt && Stick().Direction() == Vec2(0)) Lift();
    if (!downAt) Grab();
    // `pushed` keeps the last direction sent, so changes under 0.03 are held back until together
    // they amount to more.
    if (!downAt || glm::distance(direction, pushed) < 0.03f) return;
    pushed = direction;
    Send(Touch::Phase::Move, *downAt + direction * Screen::Get().size.y * kReach);
}

void Thumb::Grab() {
    if (!Stick().IsActiveAndEnabled()) return;
    // The spots are fractions of the screen, tried in order. If none reaches the stick, `downAt`
    // stays empty and Push gives up for this call.
    for (const Vec2 spot : {Vec2(0.5f, 0.22f), Vec2(0.25f, 0.3f), Vec2(0.75f, 0.3f)}) {
        if (ControlAt(spot * Screen::Get().size) != &Stick()) continue;
        downAt = spot * Screen::Get().size;
        pushed = Vec2(0);
        return Send(Touch::Phase::Down, *downAt);
    }
}

void Thumb::Lift() {
    // The exchange empties `downAt` as it reads it, so a second Lift sends nothing.
    if (downAt) Send(Touch::Phase::Up, *std::exchange(downAt, std::nullopt));
}

bool Thumb::CanTap(std::string_view name) { return FindReachable(App::Current().Root(), name); }

bool Thumb::Tap(const Node& root, std::string_view name) {
    const Node* control = FindReachable(root, name);
    if (!control) return false;
    const Vec2 pixel = ScreenPointOf(*control);
    Lift();
    for (const Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        Send(phase, pixel);
        // Press and release each get a frame of their own.
        session.Step();
    }
    return true;
}

void Thumb::Slide(const Slider& slider, float value) {
    const Rect track = RectOf(slider).ScreenRect();
    Vec2 pixel{track.min.x + 2, track.Center().y};
    if (ControlAt(pixel) != &slider) return;
    Lift();
    Send(Touch::Phase::Down, pixel);
    // Creeps right by 2 pixels a frame until the slider shows `value` or the track ends, so no
    // scale from pixels to values is needed.
    do {
        Send(Touch::Phase::Move, pixel);
        session.Step();
    } while (slider.Value() < value && (pixel.x += 2) < track.max.x);
    Send(Touch::Phase::Up, pixel);
    session.Step();
}

}  // namespace fairgrove
