#pragma once

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"

/// The swinging ship. Its frame stands over a pool, with the axle along Z.
namespace fairgrove::boat {

inline constexpr int kSeats = 8;
inline constexpr Vec3 kPivot{0, 5.4f, 0};

Model Frame(const Livery& look);
/// Hanging from the origin with its bow toward +Z.
Model Ship(const Livery& look);
/// In the ship's space, from the middle outward.
Vec3 SeatPlace(int seat);
Model Seat();

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::boat
