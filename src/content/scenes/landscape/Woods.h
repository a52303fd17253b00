#pragma once

#include "engine/scene/Node.h"

namespace fairgrove::landscape {

/// Trees and hills beyond the fence, deep enough that no camera sees past them.
void AddWoods(Node& parent);

}  // namespace fairgrove::landscape
