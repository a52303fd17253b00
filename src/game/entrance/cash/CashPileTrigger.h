#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Collects the pile that it belongs to for as long as the player stands in its trigger.
class CashPileTrigger : public Component {
public:
    float collectPollInterval = 0.15f;  ///< Seconds of game time.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { _collectLoop.Stop(); }
    Routine AutoCollectLoop(Ref<const Node> player);

    RoutineHandle _collectLoop;
};

}  // namespace fairgrove
