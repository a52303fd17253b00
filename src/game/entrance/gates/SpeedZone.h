#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Hurries the entry dials while the player stands in its trigger.
class SpeedZone : public Component {
private:
    void OnTriggerStay(Collider& other) override { Boost(other, true); }
    void OnTriggerExit(Collider& other) override { Boost(other, false); }
    static void Boost(const Collider& other, bool state);
};

}  // namespace fairgrove
