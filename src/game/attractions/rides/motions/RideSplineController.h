#pragma once

#include "game/attractions/rides/motions/CoasterTrain.h"

namespace fairgrove {

class RideController;

/// The roller coaster: a train with a car for each of the ride's open seats.
class RideSplineController : public CoasterTrain {
public:
    RideController* controller = nullptr;  ///< Without one, `activeFollowerCount` cars run.

    void Play(Action onComplete) override;
    /// Cars added during a run are spread evenly round the track, and set off a frame later.
    void SetActiveSeats(int seats);

private:
    Routine JoinRun(SplineFollower* car, double progress);
};

}  // namespace fairgrove
