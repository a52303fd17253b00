#pragma once

#include "engine/scene/Node.h"

namespace fairgrove::landscape {

/// Grass and paving, and the collider under them.
void AddGround(Node& parent);

}  // namespace fairgrove::landscape
