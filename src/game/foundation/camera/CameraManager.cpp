/*
 * Switches the camera rig between its states by trigger, for two modes that share the animator. A
 * pan is a routine that holds the player still, points the pan camera at a target and then goes
 * back to play. Spectating shows a panel and pays coins each second until Exit undoes it.
 * Spectating can begin during a pan but a pan cannot begin while spectating, so code that looks at
 * both flags tests isInSpectate first.
 */
#include "game/foundation/camera/CameraManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "game/attractions/plots/AreaContext.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/spectating/SpectatePanelUI.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {
namespace {

constexpr int kCoasterRideId = 2;

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

bool IsPanelShown() {
    const auto* panel = WindowsManager::Get->GetWindow<SpectatePanelUI>();
    return panel && panel->IsShown();
}

}  // namespace

void CameraManager::OnCreate() {
    instance = this;
    if (!cm) cm = FindFirst<VirtualCamera>();
}

void CameraManager::OnUpdate() {
    // The panel holds the only way out, so watching cannot go on once a level-up has replaced it.
    if (isInSpectate && !IsPanelShown()) Exit();
}

void CameraManager::Preview(Node* previewTarget, float holdSeconds) {
    // The flags are checked before the routine starts, so a refused pan leaves the running one and
    // its target untouched.
    if (busy || isInSpectate || !cm || !previewTarget) return;
    Start(Pan(previewTarget, holdSeconds < 0 ? defaultHoldSeconds : holdSeconds));
}

const Node* CameraManager::Subject() const {
    if (isInSpectate) return nullptr;
    // Falls back to the player when the pan's target is gone.
    return busy && cm->trackingTarget ? cm->trackingTarget.Get() : &playerController->GetNode();
}

Routine CameraManager::Pan(Node* previewTarget, float holdSeconds) {
    busy = true;
    playerController->HardStop();
    Show(variableJoystick, false);
    Show(hand, false);
    cm->trackingTarget = previewTarget;
    Log::Info("Camera manager Previewing to {}", previewTarget->name);
    cameraAnimator->SetTrigger(cameraStates::pan);

    co_await Seconds(holdSeconds);

    // Watching may have begun meanwhile, since a player who is held still goes on filling a spectate zone.
    if (!isInSpectate) cameraAnimator->SetTrigger(cameraStates::play);
    busy = false;
    playerController->HardStop();
    Show(variableJoystick, true);
    Show(hand, handAnim);
}

void CameraManager::Spectate(std::string_view spectateCam) {
    if (spectateCam == cameraStates::rollerCoaster) RideAlongWithCoaster();
    cameraAnimator->SetTrigger(spectateCam);
    WindowsManager::Get->ShowWindow<SpectatePanelUI>();
    // Restarting replaces a payment routine that is still running, so a second call does not pay
    // twice a second.
    tickCo = Restart(tickCo, PayForWatching());
    SetTaskCardAlpha(0);
    // Set after the panel is shown, since OnUpdate leaves spectate mode when the flag is set and
    // the panel is not shown.
    isInSpectate = true;
    watched = spectateCam;
}

void CameraManager::RideAlongWithCoaster() {
    // Looked up at each start because the plot may have no ride controller yet; the camera then
    // keeps the target it had.
    const AreaContext* plot = GameInstaller::Instance->FindAreaContextByID(kCoasterRideId);
    if (plot && plot->controlerInGameRef)
        rollerCosterCamera->trackingTarget = plot->controlerInGameRef->EngineBuggy;
    Show(rollerSpeedLines, true);
}

Routine CameraManager::PayForWatching() {
    SpectatePanelUI* panel = WindowsManager::Get->GetWindow<SpectatePanelUI>();
    for (int seconds = 1;; ++seconds) {
        // The wait comes first, so only full seconds pay: leaving after 2.9 seconds with an amount
        // of 5 gives 10 coins.
        co_await Seconds(1);
        if (panel) panel->Animate();
        GameInstaller::Instance->Wallet().Add(ResourceType::Coin, spectateAmount);
        Log::Info("[Spectating for] — {} second", seconds);
    }
}

void CameraManager::Exit() {
    if (!isInSpectate) return;
    Log::Info("existing spectate");
    Show(rollerSpeedLines, false);
    SetTaskCardAlpha(1);
    Log::Info("Existing Spectate");
    // Cleared before the panel is hidden, so a call back into Exit from there would return at
    // once.
    isInSpectate = false;
    // A window that has opened meanwhile, such as a level-up, is the player's to close.
    WindowsManager::Get->HideWindow<SpectatePanelUI>();
    if (!WindowsManager::Get->IsAnyWindowShown()) GamePlayUI::ReturnToPlay();
    tickCo.Stop();
    cameraAnimator->SetTrigger(cameraStates::play);
}

void CameraManager::ExitIfWatching(std::string_view spectateCam) {
    // The name stays in `watched` after an exit; a late call is then stopped by the check at the
    // top of Exit.
    if (spectateCam == watched) Exit();
}

void CameraManager::SetTaskCardAlpha(float alpha) {
    // Changes only the alpha, so the card's node stays active while it is hidden.
    if (taskSystem) taskSystem->GetOrAdd<CanvasGroup>().alpha = alpha;
}

}  // namespace fairgrove
