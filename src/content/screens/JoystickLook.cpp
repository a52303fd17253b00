/*
 * Draws the joystick as a faint ring with the knob centred inside it, so that moving the ring
 * carries the knob along.
 */
#include "content/screens/JoystickLook.h"

#include "content/screens/Kit.h"

namespace fairgrove {

using namespace kit;

Stick AddStick(Node& parent) {
    Image& ring = Picture(parent, Sized(280, 280),
                          Rounded{kPill, palette::ink.WithAlpha(0.14f), 7, palette::white.WithAlpha(0.9f)});
    Image& knob = Picture(ring.GetNode(), Sized(128, 128), Rounded{kPill, palette::white, 8, palette::sky});
    return {RectOf(ring), RectOf(knob)};
}

}  // namespace fairgrove
