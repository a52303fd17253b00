/*
 * Fits the number of running cars to the ride's seats, at the start of a run or in the middle of
 * one. A change while idle only idles the cars anew; during a run, JoinRun places the added ones.
 */
#include "game/attractions/rides/motions/RideSplineController.h"

#include "engine/spline/SplineFollower.h"
#include "game/attractions/rides/RideController.h"

namespace fairgrove {

void RideSplineController::Play(Action onComplete) {
    if (controller) activeFollowerCount = controller->totalAvailableSeats;
    CoasterTrain::Play(std::move(onComplete));
}

void RideSplineController::SetActiveSeats(int seats) {
    const int count = ClampedCount(seats);
    const int before = std::exchange(activeFollowerCount, count);
    if (count == before) return;
    if (!IsPlaying()) return IdleAll();

    const SplineFollower* leader = Leader();
    const double lead = leader && leader->IsEnabled() ? leader->Progress() : 0;
    DriveActive();
    // Runs only when the count grows. With the leader at 0.9 and a change from 2 to 4, cars 2 and
    // 3 go to 0.4 and 0.65.
    for (int i = before; i < count; ++i) {
        if (followers[i]) Start(JoinRun(followers[i], glm::fract(lead + static_cast<double>(i) / count)));
    }
}

Routine RideSplineController::JoinRun(SplineFollower* car, double progress) {
    car->follow = false;
    car->SetProgress(progress);
    co_await NextFrame();
    // The run may have ended during the wait.
    car->follow = IsPlaying();
}

}  // namespace fairgrove
