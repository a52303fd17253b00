#pragma once

#include <string>

#include "game/foundation/widgets/ProximityPopup.h"

namespace fairgrove {

class Button;
class Text;

/// The pop-up of a booster stand: buttons while it is idle, and a countdown, held open, while it runs.
class WorldSpaceSpeedBoostView : public ProximityPopup {
public:
    Node* buttonsGroup = nullptr;
    Node* timerGroup = nullptr;
    Text* timerText = nullptr;
    Button* adButton = nullptr;
    Button* gemButton = nullptr;
    Collider* purchaseCollider = nullptr;
    bool autoOpenCloseViaTrigger = true;

    void SetTimerVisible(bool on);
    void SetButtonsVisible(bool on);
    void SetTimerText(std::string text);
    void SetPurchasingEnabled(bool on);
    void SetForceOpen(bool on);
    void SetColliderState(bool on);

    void ShowRunning();
    void ShowIdle();
    /// Shut, with nothing more to sell.
    void ShowSoldOut();

private:
    void OnEnable() override;
    bool FollowsPlayer() const override { return autoOpenCloseViaTrigger && !_forceOpen; }

    bool _forceOpen = false;
};

}  // namespace fairgrove
