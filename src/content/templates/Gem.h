#pragma once

#include "engine/scene/Node.h"

namespace fairgrove {

/// The gem that a VIP drops, with a GemCollect at its root, which goes on the ground.
void GemTemplate(Node& root);

}  // namespace fairgrove
