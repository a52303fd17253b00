#pragma once

#include <memory>

#include "content/models/Wrecks.h"
#include "content/models/attractions/Look.h"
#include "engine/spline/Spline.h"

/// The roller coaster. Its station is on the plot and its track runs out to the west.
namespace fairgrove::coaster {

inline constexpr int kCars = 8;
inline constexpr Vec3 kSeatPlace{0, 0.42f, -0.08f};  ///< In a car's space.

/// Along the top of the rails, from where the engine waits.
std::shared_ptr<const Spline> Course();
/// Where a car waits, as progress along the course.
double ParkedAt(const Spline& course, int car);

Model Track(const Look& look);
Model Station(const Look& look);
Model Engine(const Look& look);
Model Car(const Look& look);

/// The station and the part of the track that is on the plot.
Model Whole(const Look& look);
std::vector<WreckPiece> Wreck(const Look& look);

}  // namespace fairgrove::coaster
