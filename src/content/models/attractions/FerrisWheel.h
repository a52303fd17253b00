#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

/// The ferris wheel. Its gondolas hang in front of the spokes, so that nothing hides their riders.
namespace fairgrove::ferris {

inline constexpr int kGondolas = 8;
inline constexpr Vec3 kHub{0, 5, 0.3f};
inline constexpr Vec3 kSeatPlace{0, -0.95f, 0};  ///< In a gondola's space.

Model Stand(const Livery& look);
// These two turn about the hub.
Model Wheel(const Livery& look);
Model WheelTrimmings(const Livery& look);
/// Hanging from the origin.
Model Gondola(const Livery& look);
/// From the hub, in an order that keeps a part-filled wheel balanced.
Vec3 GondolaPlace(int gondola);

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::ferris
