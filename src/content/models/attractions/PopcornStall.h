#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

/// The popcorn stand: a kiosk in the shape of a striped tub, heaped higher with each level.
namespace fairgrove::popcornStall {

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::popcornStall
