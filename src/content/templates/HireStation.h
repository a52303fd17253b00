#pragma once

#include "engine/scene/Node.h"

namespace fairgrove {

class ResourceHelperManager;

/// The hut, the place to stand with its pop-up, and three gatherers, laid out round the middle of their yard.
void AddHireStation(Node& parent, Vec3 position, ResourceHelperManager& manager);

}  // namespace fairgrove
