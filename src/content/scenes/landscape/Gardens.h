#pragma once

#include "engine/scene/Node.h"

namespace fairgrove::landscape {

/// Everything inside the fence that is only there to be looked at.
void AddGardens(Node& parent);

}  // namespace fairgrove::landscape
