#pragma once

#include <vector>

#include "game/attractions/funding/PayingZone.h"

namespace fairgrove {

class Attraction;

/// The zone in which the next level of a ride or a stall is paid. After an upgrade it stays off until the
/// player has stepped out, so that nobody starts on the following level by accident.
class RideUpgrade : public PayingZone {
public:
    Attraction* controller = nullptr;
    Collider* triggerCollider = nullptr;
    Node* downCanvas = nullptr;  ///< The mark and the cost, which go off with the trigger.
    /// Backdrops of the attraction's icon on the mark. The attraction's id picks the one that is shown, if
    /// any.
    std::vector<Node*> bgs;

    /// Binds the next level, or hides the zone when there is none.
    void InitForCurrentLevel();
    void OnUpgraded();
    /// Switches a paid zone back on whose choice came to nothing, once the player is outside it.
    void ReenableFunding();
    void DisableZoneUIAndCollider() { SetOn(false); }
    void EnableZoneUIAndCollider() { SetOn(true); }
    bool IsPlayerInsideTriggerExact() const;

private:
    void OnStart() override { InitForCurrentLevel(); }
    void OnFunded() override;
    void SetOn(bool on);
    Routine ReenableWhenPlayerLeaves(bool rebind);

    RoutineHandle _reenableCo, reenableAfterAd;
};

}  // namespace fairgrove
