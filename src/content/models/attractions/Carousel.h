#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Look.h"

/// The merry-go-round. Its canopy is high and narrow enough to show the riders from above.
namespace fairgrove::carousel {

inline constexpr int kHorses = 8;
inline constexpr Vec3 kSaddle{0, 0.36f, -0.14f};  ///< In a horse's space.

Model Base(const Look& look);
/// The floor, the column and the canopy, which turn together.
Model Turntable(const Look& look);
/// Centred on its body and facing +Z, with its pole.
Model Horse(int horse);
/// On the turntable, in an order that keeps a part-filled ring balanced.
Pose HorsePlace(int horse);

Model Whole(const Look& look);
std::vector<WreckPiece> Wreck(const Look& look);

}  // namespace fairgrove::carousel
