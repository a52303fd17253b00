#pragma once

#include "content/scenes/Park.h"

namespace fairgrove {

/// The player's character and its footprints. Sets `park.player`.
void AddPlayer(Park& park);

}  // namespace fairgrove
