/*
 * Fills the player's bar while he stands in the zone, and turns the camera to the ride once the
 * bar is full. Leaving the zone stops the filling.
 */
#include "game/attractions/spectating/SpectateTriggerProgress.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/attractions/rides/IRideMotion.h"
#include "game/attractions/rides/RideController.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/FillBarController.h"

namespace fairgrove {

void SpectateTriggerProgress::OnTriggerStay(Collider& other) {
    // Without the second check, a player who is already watching would go on filling his bar,
    // since he still stands in the zone.
    if (!other.HasTag(tags::player) || CameraManager::instance->IsSpectating()) return;
    auto* bar = other.GetNode().Get<FillBarController>();
    if (!bar) return Log::Info("Player iS null");

    // The ride is checked when the bar is full, not when filling starts, because it may stop or
    // start in between.
    const auto filled = [this, bar] {
        bar->Fill();
        // Not over a window that the player has opened meanwhile.
        if (controller->rideMotion->IsPlaying() && GamePlayUI::IsOnScreen())
            CameraManager::instance->Spectate(controller->cameraTag);
    };
    bar->StartFilling(this, filled, 2);
}

void SpectateTriggerProgress::OnTriggerExit(Collider& other) {
    auto* bar = other.HasTag(tags::player) ? other.GetNode().Get<FillBarController>() : nullptr;
    if (bar) bar->StopFilling();
}

}  // namespace fairgrove
