#pragma once

#include "game/attractions/plots/Plot.h"

namespace fairgrove {

class RideController;

/// The plot of a ride.
class AreaContext : public Plot {
public:
    int rideID = 0;
    RideData* rideData = nullptr;
    RideController* controlerInGameRef = nullptr;  ///< Once it is built.

    void Initialize(RideData& data, RideStatus& status);
    void SpawnAttraction() override;
};

}  // namespace fairgrove
