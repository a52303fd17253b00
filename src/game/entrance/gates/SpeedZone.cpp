/*
 * Sets the boost on each stay callback and clears it on exit, for the player alone and only while
 * a TicketQueueManager exists.
 */
#include "game/entrance/gates/SpeedZone.h"

#include "engine/physics/Collider.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void SpeedZone::Boost(const Collider& other, bool state) {
    if (other.HasTag(tags::player) && TicketQueueManager::Instance)
        TicketQueueManager::Instance->SetBoost(state);
}

}  // namespace fairgrove
