#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class FillBarController;
class RideController;
class VisitorAgent;

/// A ride's boarding point. The player, or the operator once he is hired, sends one visitor to a seat with
/// each fill of his bar.
class RideTicketCounter : public Component {
public:
    RideController* rideController = nullptr;
    Node* point = nullptr;     ///< Where a visitor walks to before he is seated.
    float helperDelay = 1.5f;  ///< The operator's rest between two visitors.

    void TryAddCustomerToRide();
    void OnRideCycleCompleted();

private:
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Serve(FillBarController& bar, bool& isFilling, Action afterwards);
    void HeadSadEmojiTick(VisitorAgent* head, bool isIdle);

    bool isPlayerFilling = false;
    bool isHelperFilling = false;
    double nextHelperReadyTime = 0;
    Ref<VisitorAgent> waitingHead;  ///< Whose patience is running out.
};

}  // namespace fairgrove
