/*
 * Drives one coroutine per car and ends the run when the last started car has finished its laps.
 * carsStarted and carsFinished decide that, so both are reset for each run.
 */
#include "game/attractions/rides/motions/CarManagerEachSpline.h"

#include "engine/core/Log.h"
#include "engine/spline/SplineFollower.h"
#include "game/attractions/rides/RideController.h"

namespace fairgrove {

void CarManagerEachSpline::Play(Action onComplete) {
    OnRideStopped = std::move(onComplete);
    // Drives left from an earlier run are ended first, so they cannot add to the new count.
    StopAllRoutines();
    carsStarted = carsFinished = 0;
    isPlaying = true;
    // With 6 open seats and 4 cars, 4 are used; with 3 seats, the first 3.
    const int wanted = std::min(controller->totalAvailableSeats, static_cast<int>(cars.size()));
    for (int i = 0; i < wanted; ++i) StartCar(cars[i]);
    // Ends the run at once if no car could start, as no Drive would do it.
    FinishIfAllAreBack();
}

void CarManagerEachSpline::Stop() {
    // Cleared before the report, so the callback finds the motion idle.
    isPlaying = false;
    ReportStopped();
}

void CarManagerEachSpline::StartCar(const CarData& entry) {
    // Left out of carsStarted, so the run does not wait for it.
    if (!entry.car || !entry.spline) return Log::Warning("Car or Spline not assigned for one entry!");
    auto& follower = entry.car->GetOrAdd<SplineFollower>();
    follower.spline = entry.spline;
    follower.speed = entry.speed;
    follower.wrap = SplineFollower::Wrap::Once;
    entry.car->SetActive(true);
    ++carsStarted;
    // A lap count of 0 or less still drives one lap.
    Start(Drive(&follower, std::max(entry.laps, 1)));
}

Routine CarManagerEachSpline::Drive(SplineFollower* follower, int laps) {
    for (int lap = 0; lap < laps; ++lap) {
        follower->SetProgress(0);
        follower->follow = true;
        while (follower->Progress() < 1) co_await NextFrame();
    }
    Log::Info("{} finished its {}!", follower->GetNode().name, laps > 1 ? "laps" : "lap");
    ++carsFinished;
    FinishIfAllAreBack();
}

void CarManagerEachSpline::FinishIfAllAreBack() {
    // Not the ride's seats: an upgrade may open more of those in the middle of a run.
    if (carsFinished < carsStarted) return;
    Stop();
    Log::Info("🚗🚙 All cars finished!");
}

}  // namespace fairgrove
