#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

/// The ice-cream stand: a van with a giant cone on its roof, which gains a scoop with each level.
namespace fairgrove::iceCreamStall {

/// Where along X the counter holds the cones, the tubs and the sprinkles.
inline constexpr float kConesAt = -0.9f, kScoopsAt = 0.1f, kSprinklesAt = 1.1f;

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::iceCreamStall
