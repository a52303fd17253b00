/*
 * Runs a train on a looping spline by switching its followers on and off, and measures the run by
 * the leading car. Play starts the active cars and resets the count; OnUpdate adds the leader's
 * progress frame by frame until CompleteLap sets the cars back, halts them and reports the end.
 * Stop only halts, leaving `playing` set so that Resume can go on, while StopNow clears it and
 * reports.
 */
#include "game/attractions/rides/motions/CoasterTrain.h"

#include <algorithm>

#include "engine/spline/SplineFollower.h"

namespace fairgrove {
namespace {

constexpr double kFullLap = 0.999;

void SetRunning(SplineFollower& car, bool running) {
    car.follow = running;
    car.SetEnabled(running);
}

}  // namespace

template <class Visit>
void CoasterTrain::ForEachActive(Visit visit) {
    for (int i = 0; i < activeFollowerCount && i < std::ssize(followers); ++i) {
        if (followers[i]) visit(*followers[i]);
    }
}

void CoasterTrain::OnCreate() {
    // The added and subtracted 1 fit an index to a clamp that starts at 1: -1 becomes 0, and an
    // index past the end becomes the last car.
    leaderIndex = ClampedCount(leaderIndex + 1) - 1;
    IdleAll();
}

void CoasterTrain::OnEnable() {
    if (!playing) IdleAll();
}

void CoasterTrain::Play(Action onComplete) {
    OnRideStopped = std::move(onComplete);
    playing = true;
    activeFollowerCount = ClampedCount(activeFollowerCount);
    DriveActive();
    ForEachActive([](SplineFollower& car) {
        if (car.Progress() >= 1) car.SetProgress(0);
    });
    // Comes after the cars were moved, so that the first step is measured from where the leader
    // really starts.
    BeginCounting();
}

void CoasterTrain::OnUpdate() {
    if (!playing) return;
    const SplineFollower* leader = Leader();
    // A paused train passes here too: its leader no longer follows, so nothing is counted until
    // Resume.
    if (!leader || !leader->IsEnabled() || !leader->follow) return Stop();

    const double step = leader->Progress() - std::exchange(leaderLast, leader->Progress());
    // Progress falls when the leader passes the end of the loop. From 0.98 to 0.01 the step is
    // -0.97, which counts as 0.03.
    const bool wrapped = step < -0.5;
    leaderAccum += wrapped ? step + 1 : step;
    if (leaderAccum >= kFullLap) CompleteLap();
}

// Takes the counted distance off each active car, which keeps their spacing. A leader that began
// at 0.2 and covered 1.004 laps stands at 0.204 and returns to 0.2.
void CoasterTrain::CompleteLap() {
    // The last frame never ends on the mark. Left alone, the train would creep out of its station run by run.
    ForEachActive([this](SplineFollower& car) { car.SetProgress(glm::fract(car.Progress() - leaderAccum)); });
    Stop();
    // Cleared before the hook and the report, so that an action which calls Play at once does not
    // have its new run switched off here.
    playing = false;
    OnLapComplete();
    ReportStopped();
}

void CoasterTrain::Stop() {
    ForEachActive([](SplineFollower& car) { SetRunning(car, false); });
}

void CoasterTrain::Resume() {
    if (playing) DriveActive();
}

void CoasterTrain::StopNow() {
    IdleAll();
    ReportStopped();
}

void CoasterTrain::SetSpeed(float metresASecond) {
    speed = metresASecond;
    ForEachActive([this](SplineFollower& car) { car.speed = speed; });
}

// Gives 1 even when there are no cars, so loops over the count must check the size of `followers`
// as well.
int CoasterTrain::ClampedCount(int count) const {
    return std::max(1, std::min(count, static_cast<int>(followers.size())));
}

SplineFollower* CoasterTrain::Leader() const {
    return leaderIndex < std::ssize(followers) ? followers[leaderIndex] : nullptr;
}

// Ends a run without reporting it. The active cars stay enabled but do not follow.
void CoasterTrain::IdleAll() {
    for (int i = 0; i < std::ssize(followers); ++i) {
        SplineFollower* car = followers[i];
        if (!car) continue;
        car->SetEnabled(i < ClampedCount(activeFollowerCount));
        car->follow = false;
        car->speed = 0;
        car->wrap = SplineFollower::Wrap::Loop;
    }
    playing = false;
    BeginCounting();
}

void CoasterTrain::DriveActive() {
    for (int i = 0; i < std::ssize(followers); ++i) {
        SplineFollower* car = followers[i];
        if (!car) continue;
        SetRunning(*car, i < activeFollowerCount);
        car->speed = speed;
        car->wrap = SplineFollower::Wrap::Loop;
    }
}

void CoasterTrain::BeginCounting() {
    leaderAccum = 0;
    leaderLast = Leader() ? Leader()->Progress() : 0;
}

}  // namespace fairgrove
