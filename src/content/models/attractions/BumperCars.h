#pragma once

#include <memory>

#include "content/models/Wrecks.h"
#include "content/models/attractions/Livery.h"
#include "engine/spline/Spline.h"

/// The bumper cars. Four weave round the edge of the rink while two circle its middle the other way.
namespace fairgrove::bumper {

inline constexpr int kCars = 6;
inline constexpr Vec3 kSeatPlace{0, 0.4f, -0.1f};  ///< In a car's space.

struct Route {
    std::shared_ptr<const Spline> track;  ///< From where the car is parked.
    int laps;                             ///< In one run.
};

/// Cars that set off together and finish together never touch.
Route RouteOf(int car);

Model Rink(const Livery& look);
/// Each has a colour of its own.
Model Car(int car);

Model Whole(const Livery& look);
std::vector<WreckPiece> Wreck(const Livery& look);

}  // namespace fairgrove::bumper
