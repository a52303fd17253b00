#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Look.h"

/// The popcorn stand: a kiosk in the shape of a striped tub, heaped higher with each level.
namespace fairgrove::popcornStall {

Model Whole(const Look& look);
std::vector<WreckPiece> Wreck(const Look& look);

}  // namespace fairgrove::popcornStall
