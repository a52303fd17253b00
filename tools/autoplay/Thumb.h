#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Session.h"
#include "engine/core/Input.h"

namespace fairgrove {

class Slider;

/// The one way in which the game is acted on: a finger on the screen.
class Thumb {
public:
    explicit Thumb(Session& session) : session(session) {}

    /// Holds the joystick that way, if it can be got hold of. Takes no frame.
    void Push(Vec2 direction);
    /// Takes no frame.
    void Lift();
    /// Taps the first control of that name under `root` that a finger can reach. Returns whether there was
    /// one.
    bool Tap(const Node& root, std::string_view name);
    bool Tap(std::string_view name) { return Tap(App::Current().Root(), name); }
    static bool CanTap(std::string_view name);
    /// Drags it from the left until it shows `value`, or to its end.
    void Slide(const Slider& slider, float value);

private:
    static void Send(Touch::Phase phase, Vec2 pixel) { Input::Get().touches.push_back({phase, pixel}); }
    void Grab();

    Session& session;
    std::optional<Vec2> downAt;
    Vec2 pushed{0};
};

}  // namespace fairgrove
