#pragma once

#include "engine/graphics/Model.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// Pedestals that carry a giant coin and a lightning bolt.
Model IncomeStandModel();
Model SpeedStandModel();
/// A market barrow of logs or of ingots.
Model BarrowModel(ResourceType goods);

}  // namespace fairgrove
