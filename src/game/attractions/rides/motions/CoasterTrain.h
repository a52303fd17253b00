#pragma once

#include <vector>

#include "game/attractions/rides/motions/RideMotion.h"

namespace fairgrove {

class SplineFollower;

/// A train of cars on a closed track. A run is one lap of its leading car.
class CoasterTrain : public RideMotion {
public:
    std::vector<SplineFollower*> followers;  ///< One a car; gaps are allowed.
    float speed = 15;                        ///< Metres a second.
    int activeFollowerCount = 1;             ///< The cars that run, counted from the first.
    int leaderIndex = 0;

    bool IsPlaying() const override { return playing; }
    void Play(Action onComplete) override;
    /// Halts the cars where they are. The run goes on, waiting for Resume.
    void Stop() override;

    void Pause() { Stop(); }
    void Resume();
    /// Ends the run where it is.
    void StopNow();
    void SetSpeed(float metresASecond);

protected:
    virtual void OnLapComplete() {}

    /// `count` brought within 1 and the number of cars.
    int ClampedCount(int count) const;
    SplineFollower* Leader() const;
    void IdleAll();
    /// Sets the active cars going and holds the rest.
    void DriveActive();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    template <class Visit>
    void ForEachActive(Visit visit);
    void BeginCounting();
    void CompleteLap();

    bool playing = false;
    double leaderLast = 0;   ///< The leader's progress a frame ago.
    double leaderAccum = 0;  ///< Laps it has covered in this run.
};

}  // namespace fairgrove
