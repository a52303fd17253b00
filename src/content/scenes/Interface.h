#pragma once

namespace fairgrove {

struct Park;

/// The joystick, the HUD, the settings and rate-us windows, the flying icons and the no-advert notice.
/// Fills in `park.hud`.
void AddInterface(Park& park);

}  // namespace fairgrove
