#pragma once

#include "engine/scene/Node.h"

namespace fairgrove {

/// An attraction's operator, with the panel on which he is hired.
void OperatorTemplate(Node& root);

}  // namespace fairgrove
