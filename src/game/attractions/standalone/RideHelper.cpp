/*
 * Offers the helper for hire while the player is in the trigger, for coins or for a rewarded ad,
 * and then walks him to his point. The trigger callbacks only show or hide the panel; both buttons
 * end in Hire, and isUnlocked, which it sets, silences panel and coin button from then on.
 */
#include "game/attractions/standalone/RideHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/Tags.h"
#include "game/monetisation/ads/AdConfiguration.h"

namespace fairgrove {

void RideHelper::OnStart() {
    if (auto* collider = GetNode().Get<Collider>()) collider->SetKind(Collider::Kind::Trigger);
    coinButton->onClick.Add(this, [this] { UnlockWithCoins(); });
    videoButton->onClick.Add(this, [this] { UnlockWithVideo(); });
    ShowPanel(false);
}

void RideHelper::OnTriggerEnter(Collider& other) {
    if (!isUnlocked && other.HasTag(tags::player)) ShowPanel(true);
}

void RideHelper::OnTriggerExit(Collider& other) {
    if (!isUnlocked && other.HasTag(tags::player)) ShowPanel(false);
}

void RideHelper::ShowPanel(bool shown) {
    uiCanvas->SetActive(shown);
    animator->SetBool("Idle", shown);
    animator->SetBool("Wave", !shown);
}

void RideHelper::UnlockWithCoins() {
    // The order of the tests matters: Spend comes last, so a helper already hired costs nothing
    // more, and a failed payment starts no walk.
    if (!isUnlocked && Wallet().Spend(ResourceType::Coin, coinCost)) Start(Hire());
}

void RideHelper::UnlockWithVideo() {
    Log::Info("Play rewarded ad...");
    AdConfiguration::instance->ShowRewarded(this, [this] { Start(Hire()); });
}

Routine RideHelper::Hire() {
    // Sets the flag and reads its old value in one step, before the walk begins. A second Hire
    // ends here, and the trigger cannot reopen the panel while he is walking.
    if (std::exchange(isUnlocked, true)) co_return;
    uiCanvas->SetActive(false);
    while (glm::distance(GetNode().Position(), moveTargetPoint->Position()) > 0.1f) {
        GetNode().SetPosition(
            MoveTowards(GetNode().Position(), moveTargetPoint->Position(), moveSpeed * Time::Delta()));
        co_await NextFrame();
    }
    animator->SetBool("Idle", true);
}

}  // namespace fairgrove
