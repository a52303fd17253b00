#pragma once

#include <memory>

#include "game/attractions/plots/IAreaState.h"
#include "game/foundation/records/PlayerData.h"

namespace fairgrove {

/// A fresh object for that state; null for a number that is no state.
std::unique_ptr<IAreaState> MakeAreaState(AreaStateType type);

}  // namespace fairgrove
