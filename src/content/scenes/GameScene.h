#pragma once

#include "engine/scene/Node.h"

namespace fairgrove {

/// The park, with everything in it and every window over it.
void GameScene(Node& root);

}  // namespace fairgrove
