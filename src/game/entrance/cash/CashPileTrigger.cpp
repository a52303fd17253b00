/*
 * Runs one polling loop between the player's entry and exit, so that money added while he stands
 * there is collected too.
 */
#include "game/entrance/cash/CashPileTrigger.h"

#include "engine/physics/Collider.h"
#include "game/entrance/cash/TicketCashPile.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void CashPileTrigger::OnTriggerEnter(Collider& other) {
    // Restart keeps a second entry from leaving two loops running.
    if (other.HasTag(tags::player)) _collectLoop = Restart(_collectLoop, AutoCollectLoop(&other.GetNode()));
}

void CashPileTrigger::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::player)) _collectLoop.Stop();
}

Routine CashPileTrigger::AutoCollectLoop(Ref<const Node> player) {
    const Ref<TicketCashPile> ticketCashPile = GetNode().GetInParents<TicketCashPile>();
    // The first collection comes at once, before any wait; the loop ends if there is no pile.
    while (ticketCashPile) {
        ticketCashPile->CollectAll(player);
        co_await Seconds(collectPollInterval);
    }
}

}  // namespace fairgrove
