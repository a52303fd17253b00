#pragma once

#include "game/foundation/boot/ScriptableManager.h"

namespace fairgrove {

/// The running App's eight stores, with their seeds from `assets/data`.
ScriptableManager& Stores();

}  // namespace fairgrove
