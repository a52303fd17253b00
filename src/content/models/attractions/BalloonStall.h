#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Look.h"

/// The balloon stand: a tethered hot-air balloon whose basket is the counter.
namespace fairgrove::balloonStall {

Model Whole(const Look& look);
std::vector<WreckPiece> Wreck(const Look& look);

}  // namespace fairgrove::balloonStall
