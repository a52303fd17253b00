/*
 * Marks the seat taken, then sits the visitor on its node.
 */
#include "game/attractions/rides/SeatMarker.h"

#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {

void SeatMarker::AssignCustomer(VisitorAgent& customer) {
    occupied = true;
    customer.SitOnSeat(GetNode());
}

}  // namespace fairgrove
