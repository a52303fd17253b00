#pragma once

#include <memory>

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"
#include "engine/spline/Spline.h"

/// The roller coaster. Its station is on the plot and its track runs out to the west.
namespace fairgrove::coaster {

inline constexpr int kCars = 8;
inline constexpr Vec3 kSeatPlace{0, 0.42f, -0.08f};  ///< In a car's space.

/// Along the top of the rails, from where the engine waits.
std::shared_ptr<const Spline> Course();
/// Where a car waits, as progress along the course.
double ParkedAt(const Spline& course, int car);

Model Track(const Livery& look);
Model Station(const Livery& look);
Model Engine(const Livery& look);
Model Car(const Livery& look);

/// The station and the part of the track that is on the plot.
Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::coaster
