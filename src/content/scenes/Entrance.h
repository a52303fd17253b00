#pragma once

#include "content/scenes/Park.h"

namespace fairgrove {

/// The ticket counter's site and build zone, and everything that makes, counts and directs visitors.
void AddEntrance(Park& park);

}  // namespace fairgrove
