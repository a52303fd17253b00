#pragma once

#include <map>

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Control.h"

namespace fairgrove {

/// Hands each finger to what it came down on, until it is lifted.
class TouchRouter : public Object {
public:
    /// What a finger would land on. With neither set, something only keeps it from what is below.
    struct Target {
        Ref<Control> control;
        Ref<Collider> collider;
    };

    static TouchRouter& Get();
    TouchRouter();

    static std::optional<Target> Pick(Vec2 pixel);
    /// Whether a screen canvas takes a touch at `pixel`, joysticks aside.
    static bool IsCovered(Vec2 pixel);

private:
    struct Finger {
        Target target;
        Vec2 downAt{0};
    };

    void Update();
    void Press(const Touch& touch);
    void Drag(Finger& finger, Vec2 pixel);
    void Lift(const Touch& touch);

    std::map<int, Finger> fingers;
};

}  // namespace fairgrove
