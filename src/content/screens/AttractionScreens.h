#pragma once

#include "game/attractions/plots/ItemSelectionUI.h"

namespace fairgrove {

ItemSelectionUI& AddChoiceScreen(Node& overlays);
/// What an upgrade needs.
void AddRequirementScreen(Node& windows);
void AddSpectateScreen(Node& windows, int coinsPerSecond);

}  // namespace fairgrove
