#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

/// The merry-go-round. Its canopy is high and narrow enough to show the riders from above.
namespace fairgrove::carousel {

inline constexpr int kHorses = 8;
inline constexpr Vec3 kSaddle{0, 0.4f, -0.2f};  ///< In a horse's space.

Model Base(const Livery& look);
/// The floor, the column and the canopy, which turn together.
Model Turntable(const Livery& look);
/// Centred on its body and facing +Z, with its pole.
Model Horse(int horse);
/// On the turntable, in an order that keeps a part-filled ring balanced.
Pose HorsePlace(int horse);

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::carousel
