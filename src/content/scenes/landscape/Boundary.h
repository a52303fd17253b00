#pragma once

#include "engine/scene/Node.h"

namespace fairgrove::landscape {

/// The fence with its arch and exit. Visitors pass through both; the player stays inside.
void AddBoundary(Node& parent);

}  // namespace fairgrove::landscape
