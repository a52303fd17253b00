#pragma once

#include <memory>

#include "content/models/Wrecks.h"
#include "content/models/attractions/Look.h"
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

Model Rink(const Look& look);
/// Each has a colour of its own.
Model Car(int car);

Model Whole(const Look& look);
std::vector<WreckPiece> Wreck(const Look& look);

}  // namespace fairgrove::bumper
