#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Counts the visitors in the park against the room there is for them.
class ParkCapacity : public Component {
public:
    int maxCapacity = 5;  ///< Every attraction's line adds its places.
    int current = 0;

    void RegisterEntry();
    /// Also wakes those who wait at the gates.
    void OnVisitorExit();
    bool CanAcceptVisitor() const { return current < maxCapacity; }
};

}  // namespace fairgrove
