#pragma once

#include "engine/scene/App.h"

namespace fairgrove {

/// Gives `app` the game's scenes and opens the boot screen. Each `Step` from then on is a frame of the game.
void StartGame(App& app);

}  // namespace fairgrove
