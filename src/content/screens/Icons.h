#pragma once

#include <string>

#include "game/foundation/records/ObjectName.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

/// The names of the icons for resources and attractions.
std::string IconOf(ResourceType type);
std::string IconOf(ObjectName kind);

}  // namespace fairgrove
