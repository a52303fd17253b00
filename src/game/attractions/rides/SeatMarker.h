#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class VisitorAgent;

/// One seat. A rider takes the pose of the node's first child.
class SeatMarker : public Component {
public:
    bool IsOccupied() const { return occupied; }
    void AssignCustomer(VisitorAgent& customer);
    void ClearSeat() { occupied = false; }

private:
    bool occupied = false;
};

}  // namespace fairgrove
