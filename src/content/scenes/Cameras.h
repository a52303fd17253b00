#pragma once

namespace fairgrove {

struct Park;

/// The camera rig and its director. Needs the player and the HUD.
void AddCameras(Park& park);

}  // namespace fairgrove
