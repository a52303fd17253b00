#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/records/Resources.h"

namespace fairgrove {

class PlayerController;

// Each stands at `position`, with its zone in front.
void AddIncomeStand(Node& parent, Vec3 position);
void AddSpeedStand(Node& parent, Vec3 position, PlayerController* player);
/// Sells `bundle` for `coins`, for a ticket or for an advert.
void AddOffer(Node& parent, Vec3 position, PreRequisiteToUnlockRide bundle, int coins);

}  // namespace fairgrove
