#pragma once

#include <vector>

#include "game/foundation/sound/SoundManager.h"

namespace fairgrove {

/// Every effect that the game plays, under its key.
std::vector<SoundManager::SFXEntry> Effects();

}  // namespace fairgrove
