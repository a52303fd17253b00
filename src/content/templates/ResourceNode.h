#pragma once

#include "game/gathering/nodes/HittableObject.h"

namespace fairgrove {

/// A tree for wood, or a rock pile for metal, that a player of `level` may hit.
HittableObject& AddResourceNode(Node& parent, Vec3 position, ResourceType type, ItemSize size, int level);

}  // namespace fairgrove
