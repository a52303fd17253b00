#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class FillBarController;
class StallController;

/// A stall's serving point. Whoever serves hands the head of the line his treat with each fill of his bar.
class StallDeliveryZone : public Component {
public:
    StallController* controller = nullptr;
    float interServeDelay = 0.25f;
    Vec2 interServeDelayRandom{0};  ///< A range to draw the pause from instead, when it is one.

    bool FrontVisitorReady() const;
    void TryDeliverToCustomer();
    float ResolveServeDelay() const;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void TryKickoff();
    void KillServing();
    Routine ServiceLoop();

    // The bars of those who stand here. The operator goes before the player.
    Ref<FillBarController> playerBar, helperBar, activeServer;
    RoutineHandle servingRoutine;
    bool fillDone = false;
};

}  // namespace fairgrove
