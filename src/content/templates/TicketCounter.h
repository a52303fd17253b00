#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace fairgrove {

/// Where the second gate is paid for, and where the player hurries the gates; relative to the counter. The
/// first stands off the blue kiosk's north-east side, where the roof hides no more than a corner of it.
inline constexpr Vec3 kSecondGateZone{5.6f, 0, 3.9f};
inline constexpr Vec3 kSpeedZone{0, 0, 1.6f};

/// A desk between two gates, whose lines run south. Visitors appear at `visitorSpawn`.
Template TicketCounter(Node& visitorSpawn);
/// Keeps paths off the ground on which a counter placed under `site` will stand, and dresses it as a
/// building site until `isBuilt`.
void ReserveCounterSite(Node& site, std::function<bool()> isBuilt);

}  // namespace fairgrove
