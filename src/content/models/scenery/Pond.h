#pragma once

#include "engine/graphics/Model.h"

namespace fairgrove::scenery {

/// Water with a sandy bank, reeds, lilies, ducks and a jetty, within `size` on the ground.
Model Pond(Vec2 size);

}  // namespace fairgrove::scenery
