#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class RideController;

/// The zone in which standing for a moment starts watching a running ride.
class SpectateTriggerProgress : public Component {
public:
    RideController* controller = nullptr;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace fairgrove
