#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Model.h"
#include "engine/scene/Node.h"

namespace fairgrove {

/// Shows `works` on ground that would otherwise lie bare, until `isBuilt`.
Node& AddBuildingSite(Node& parent, const Model& works, std::function<bool()> isBuilt);

/// A board on two posts that says what is coming and from which level.
void AddComingSign(Node& site, Vec3 position, std::string icon, int level);

}  // namespace fairgrove
