/*
 * Opens and shuts a pop-up as the player's collider enters, stays in and leaves the trigger. The
 * trigger callbacks and OnUpdate share playerSeenAt: it is empty while nobody is counted as near,
 * and otherwise holds the last time the player was reported.
 */
#include "game/foundation/widgets/ProximityPopup.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {

// Grows from 0 to 1.2 and settles at 1, each in stepSeconds, so a step of 0.3 opens the panel in
// 0.6 seconds.
void ProximityPopup::SpringOpen(Node& panel, float stepSeconds) {
    tween::Kill(panel);
    tween::Sequence(panel.SetLocalScale(0))
        .Append(tween::Scale(panel, 1.2f, stepSeconds))
        .Append(tween::Scale(panel, 1, stepSeconds));
}

Tween ProximityPopup::Shut(Node& panel, float seconds) {
    tween::Kill(panel);
    return tween::Scale(panel, 0, seconds).SetEase(Ease::InQuad);
}

// Puts both nodes in their closed state and stops their tweens, so that Show starts from the same
// scales even when it interrupts a Hide.
void ProximityPopup::SnapShut() {
    if (popup) tween::Kill(popup->SetLocalScale(0));
    if (popupBack) tween::Kill(popupBack->SetLocalScale(1));
}

void ProximityPopup::Show() {
    if (!popup) return;
    SnapShut();
    SpringOpen(*popup, animateDuration);
    if (popupBack) tween::Scale(*popupBack, 0, animateDuration).SetEase(Ease::InQuad);
}

void ProximityPopup::Hide() {
    if (!popup) return;
    Shut(*popup, animateDuration);
    if (!popupBack) return;
    tween::Kill(*popupBack);
    tween::Scale(*popupBack, 1, animateDuration);
}

void ProximityPopup::OnEnable() {
    playerSeenAt.reset();
    SnapShut();
}

bool ProximityPopup::Counts(const Collider& other) const {
    return FollowsPlayer() && other.GetNode().GetInParents<PlayerController>();
}

void ProximityPopup::OnTriggerEnter(Collider& other) {
    // The exchange renews the time on every report but yields the earlier value, so Show runs only
    // for the first one.
    if (Counts(other) && !std::exchange(playerSeenAt, Time::Now())) Show();
}

void ProximityPopup::OnTriggerStay(Collider& other) { OnTriggerEnter(other); }

void ProximityPopup::OnTriggerExit(Collider& other) {
    if (Counts(other) && std::exchange(playerSeenAt, std::nullopt)) Hide();
}

void ProximityPopup::OnUpdate() {
    // Forgotten meanwhile, so that a player who is still there when it follows again opens it afresh.
    if (!FollowsPlayer()) playerSeenAt.reset();
    // Covers a player who vanishes without an exit callback, as when his collider is switched off:
    // the stay reports cease and the time grows stale.
    if (!playerSeenAt || Time::Now() - *playerSeenAt <= lingerTimeout) return;
    playerSeenAt.reset();
    Hide();
}

}  // namespace fairgrove
