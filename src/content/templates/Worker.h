#pragma once

#include "content/templates/Figure.h"
#include "engine/physics/Rigidbody.h"

namespace fairgrove {

/// A figure with a body that triggers notice: the player or a gatherer.
Figure AddWorker(Node& character, const Look& look, Rigidbody::Kind body);

/// Puts the hammer of that level in its hand, hidden.
Node& AddHammer(const Figure& figure, int level);

}  // namespace fairgrove
