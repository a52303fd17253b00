#pragma once

#include "game/foundation/widgets/FillBarController.h"

namespace fairgrove {

/// Gives a character the timed dial over its head. The controller goes on `character` itself.
FillBarController& AddFillBar(Node& character);

}  // namespace fairgrove
