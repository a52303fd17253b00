#pragma once

#include "game/foundation/boot/Splash.h"

namespace fairgrove {

/// The title and the loading bar.
Splash& AddBootScreen(Node& canvas);

}  // namespace fairgrove
