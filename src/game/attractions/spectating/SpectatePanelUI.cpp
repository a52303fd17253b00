/*
 * Shows the player's coins while the window is enabled and pops a reward badge on request. The
 * coin text follows an event that is listened to only between OnEnable and OnDisable.
 */
#include "game/attractions/spectating/SpectatePanelUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"

namespace fairgrove {

void SpectatePanelUI::OnEnable() {
    const auto showCoins = [this] { cashText->text = std::to_string(SavedPlayer().coins); };
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this, showCoins);
    // Fills in the present sum, without waiting for the next change.
    showCoins();
    rewardHolder->SetActive(false);
}

void SpectatePanelUI::OnDisable() { EventManager::StopListening(EventsName::OnUpdatePlayerData, this); }

void SpectatePanelUI::Animate() {
    // Scaled to nothing before it is shown, so it does not flash up at full size.
    rewardHolder->SetLocalScale(0).SetActive(true);
    tween::Scale(*rewardHolder, 1, 0.35f).OnComplete(this, [this] { rewardHolder->SetActive(false); });
}

void SpectatePanelUI::ExitButton() { CameraManager::instance->Exit(); }

}  // namespace fairgrove
