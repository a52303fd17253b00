#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

/// The balloon stand: a tethered hot-air balloon whose basket is the counter.
namespace fairgrove::balloonStall {

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::balloonStall
