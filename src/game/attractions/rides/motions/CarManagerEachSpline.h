#pragma once

#include <memory>
#include <vector>

#include "game/attractions/rides/motions/RideMotion.h"

namespace fairgrove {

class RideController;
class Spline;
class SplineFollower;

/// The bumper cars: one car for each open seat drives its own track. The run ends when all of them are back.
class CarManagerEachSpline : public RideMotion {
public:
    struct CarData {
        Node* car = nullptr;
        std::shared_ptr<const Spline> spline;  ///< In the space of the car's parent.
        float speed = 2;                       ///< Metres a second.
        int laps = 1;
    };

    RideController* controller = nullptr;
    std::vector<CarData> cars;

    bool IsPlaying() const override { return isPlaying; }
    void Play(Action onComplete) override;
    void Stop() override;

private:
    void StartCar(const CarData& entry);
    Routine Drive(SplineFollower* follower, int laps);
    void FinishIfAllAreBack();

    int carsStarted = 0;
    int carsFinished = 0;
    bool isPlaying = false;
};

}  // namespace fairgrove
