#pragma once

namespace fairgrove {

class Node;
class RectTransform;

struct Stick {
    RectTransform& ring;
    RectTransform& knob;  ///< A child of the ring.
};

/// What the joystick looks like, in the middle of `parent`.
Stick AddStick(Node& parent);

}  // namespace fairgrove
