#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/records/ObjectName.h"

namespace fairgrove {

class Node;
class RideController;
class StallController;

/// Builds the attraction that the controller's `objName` names under its node, which stands unturned at the
/// plot's centre: models, motion, seats, variants and a solid collider.
void AddRideBody(RideController& ride);
void AddStallBody(StallController& stall);

/// For the choice cards.
Sprite AttractionPicture(ObjectName kind, int variant);

/// A see-through likeness of what can be built on a cleared plot.
void AddBlueprint(Node& parent, Vec3 position, ObjectName kind);

}  // namespace fairgrove
