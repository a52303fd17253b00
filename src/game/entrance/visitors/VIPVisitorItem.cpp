/*
 * Opens the prompt when the player walks in; the advert's callback hides it through a Ref, since
 * the node may be gone by then.
 */
#include "game/entrance/visitors/VIPVisitorItem.h"

#include "engine/physics/Collider.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void VIPVisitorItem::OnAdButtonPressed() {
    TicketQueueManager::Instance->ShowAdForVIP([prompt = Ref(canvas)] {
        if (prompt) prompt->SetActive(false);
    });
}

void VIPVisitorItem::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::player)) canvas->SetActive(true);
}

}  // namespace fairgrove
