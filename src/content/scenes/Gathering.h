#pragma once

#include "content/scenes/Park.h"

namespace fairgrove {

/// The trees and rock piles, and the station where gatherers are hired.
void AddGathering(Park& park);

}  // namespace fairgrove
