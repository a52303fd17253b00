#pragma once

#include "game/attractions/plots/Plot.h"

namespace fairgrove {

/// The plot of a stall.
class StallAreaContext : public Plot {
public:
    int stallID = 0;
    StallData* stallData = nullptr;

    void Initialize(StallData& data, RideStatus& status);
    void SpawnAttraction() override;
};

}  // namespace fairgrove
