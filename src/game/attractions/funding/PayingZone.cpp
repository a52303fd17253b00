/*
 * Lets a player who stands in the trigger pay through the funding zone. Bind must come first:
 * until then, and after Unbind, both trigger handlers ignore the player.
 */
#include "game/attractions/funding/PayingZone.h"

#include "engine/physics/Collider.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void PayingZone::Bind(const CostList& cost, PaidList& paid, Action persist) {
    // Without a funding zone isBound stays false, so the other methods do not touch the null
    // pointer.
    if (!funding) return;
    isBound = true;
    funding->onFunded.Remove(this);
    funding->onProgress.Remove(this);
    funding->Init(Wallet(), cost, &paid, std::move(persist));
    funding->onFunded.Add(this, [this] { OnFunded(); });
    if (!prereqUI) return;
    prereqUI->Bind(cost, funding);
    funding->onProgress.Add(this, [this](float) { prereqUI->Refresh(); });
}

void PayingZone::Unbind() {
    if (!std::exchange(isBound, false)) return;
    funding->onFunded.Remove(this);
    funding->ClearSavedProgress();
}

void PayingZone::OnTriggerStay(Collider& other) {
    // Stay rather than enter, so a player already inside when Bind runs starts paying too.
    if (isBound && other.HasTag(tags::player)) funding->BeginWhilePlayerInside();
}

void PayingZone::OnTriggerExit(Collider& other) {
    if (isBound && other.HasTag(tags::player)) funding->EndWhenPlayerLeaves();
}

}  // namespace fairgrove
