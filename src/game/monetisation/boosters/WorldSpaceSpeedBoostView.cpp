/*
 * Switches the pop-up between idle, running and sold out by setting its timer, buttons, collider
 * and forced-open flag together. Parts that are not assigned are skipped, so a stand may lack some
 * of them.
 */
#include "game/monetisation/boosters/WorldSpaceSpeedBoostView.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace fairgrove {

void WorldSpaceSpeedBoostView::OnEnable() {
    ProximityPopup::OnEnable();
    ShowIdle();
}

void WorldSpaceSpeedBoostView::SetTimerVisible(bool on) {
    if (timerGroup) timerGroup->SetActive(on);
}

void WorldSpaceSpeedBoostView::SetButtonsVisible(bool on) {
    if (buttonsGroup) buttonsGroup->SetActive(on);
}

void WorldSpaceSpeedBoostView::SetTimerText(std::string text) {
    if (timerText) timerText->text = std::move(text);
}

void WorldSpaceSpeedBoostView::SetColliderState(bool on) {
    if (purchaseCollider) purchaseCollider->SetEnabled(on);
}

void WorldSpaceSpeedBoostView::SetPurchasingEnabled(bool on) {
    SetColliderState(on);
    for (Button* button : {adButton, gemButton}) {
        if (button) button->interactable = on;
    }
}

void WorldSpaceSpeedBoostView::SetForceOpen(bool on) {
    _forceOpen = on;
    // Switching it off does not hide the pop-up; it only lets FollowsPlayer apply again. Callers
    // that want it shut call Hide themselves.
    if (on) Show();
}

void WorldSpaceSpeedBoostView::ShowRunning() {
    SetForceOpen(true);
    SetTimerVisible(true);
    SetButtonsVisible(false);
    SetPurchasingEnabled(false);
}

void WorldSpaceSpeedBoostView::ShowIdle() {
    SetTimerVisible(false);
    SetButtonsVisible(true);
    SetTimerText({});
    SetPurchasingEnabled(true);
    SetForceOpen(false);
}

void WorldSpaceSpeedBoostView::ShowSoldOut() {
    // This has to come first: it clears the timer and the forced opening, but it also turns the
    // buttons and the collider on, which the next two calls undo.
    ShowIdle();
    SetButtonsVisible(false);
    SetPurchasingEnabled(false);
    Hide();
}

}  // namespace fairgrove
