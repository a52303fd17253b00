#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/records/ObjectName.h"

namespace fairgrove {

/// The wreck of that attraction, with a DestructibleParent at its root, which goes on the plot's centre.
Template WreckTemplate(ObjectName kind);

}  // namespace fairgrove
