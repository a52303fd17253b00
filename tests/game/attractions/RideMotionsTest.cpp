/*
 * Runs the motions of the rides on their own and measures where the seats go. BareRide builds the
 * body of one ride, steps the app in frames of fixed length and counts each report that a run has
 * ended. A test calls Play, then Run for a stretch of time or Finish for the rest of the run, and
 * compares the seats with positions taken earlier. Finish waits for the next report, so a run must
 * be under way when it is called.
 */
#include <gtest/gtest.h>

#include "content/templates/AttractionBodies.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/spline/SplineFollower.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/rides/motions/CarManagerEachSpline.h"
#include "game/attractions/rides/motions/RideSplineController.h"
#include "support/LogCapture.h"

namespace fairgrove {
namespace {

/// A ride's real body with all its seats open, and no park round it.
class BareRide {
public:
    explicit BareRide(ObjectName kind) {
        app.Scene().Instantiate([&](Node& root) {
            ride = &root.Add<RideController>();
            ride->objName = kind;
            // The controller stays disabled, so runs start only when a test calls Play.
            ride->SetEnabled(false);
            AddRideBody(*ride);
        });
        // Seats are listed group after group, and tests that pick one by index rely on this order.
        for (const SeatData& group : ride->seatData)
            seats.insert(seats.end(), group.seats.begin(), group.seats.end());
        ride->totalAvailableSeats = static_cast<int>(seats.size());
        Run(frame);
    }

    template <class Motion>
    Motion& As() const {
        // Casting to a reference throws std::bad_cast when the ride has another kind of motion, so
        // a wrong kind fails at once.
        return dynamic_cast<Motion&>(*ride->rideMotion);
    }
    bool IsPlaying() const { return ride->rideMotion->IsPlaying(); }
    void Play() {
        // Counts the reports instead of setting a flag, so that a run that ends twice is noticed.
        ride->rideMotion->Play([this] { ++runsEnded; });
    }

    void Run(double seconds) {
        // Rounded because the division is seldom exact: 0.2 s at 1/50 s must give 10 frames and
        // not 9.
        for (int i = RoundToInt(seconds / frame); i > 0; --i) app.Step(frame);
    }
    /// Returns the seconds that the run took; a minute when it does not end.
    double Finish(const Action& eachFrame = [] {}) {
        double seconds = 0;
        // The count is taken on entry, so runs that ended earlier do not matter. The limit of 60 s
        // keeps a motion that never ends from hanging the test.
        for (const int before = runsEnded; runsEnded == before && seconds < 60; seconds += frame) {
            EXPECT_TRUE(IsPlaying());
            app.Step(frame);
            eachFrame();
        }
        return seconds;
    }

    std::vector<Vec3> Places() const {
        std::vector<Vec3> places;
        for (const Node* seat : seats) places.push_back(seat->Position());
        return places;
    }
    /// How far the seat that has moved most is from where it was.
    float MovedSince(const std::vector<Vec3>& places) const {
        float most = 0;
        for (std::size_t i = 0; i < seats.size(); ++i)
            most = std::max(most, glm::distance(places[i], seats[i]->Position()));
        return most;
    }

    App app;
    RideController* ride = nullptr;
    std::vector<Node*> seats;
    // Length of one step in seconds; a test may set a coarser one before it runs anything.
    double frame = 1.0 / 50;
    int runsEnded = 0;
};

// Seconds from Play to the report of the end, with every seat open.
constexpr std::pair<ObjectName, double> kRunSeconds[]{{ObjectName::BoatRide, 10.5},
                                                      {ObjectName::RollerCoaster, 10.8},
                                                      {ObjectName::BumperCars, 12},
                                                      {ObjectName::FerrisWheel, 16},
                                                      {ObjectName::MerryGoRound, 10}};

TEST(RideMotions, EveryRunCarriesTheSeatsAwayAndBackAndEndsOnce) {
    for (const auto& [kind, seconds] : kRunSeconds) {
        SCOPED_TRACE(NameOf(kind));
        BareRide bare(kind);
        // Taken once for both runs, so that a shift left behind by the first still shows after the
        // second.
        const auto atRest = bare.Places();
        for (int run = 1; run <= 2; ++run) {
            EXPECT_FALSE(bare.IsPlaying());
            bare.Play();
            float furthest = 0;
            EXPECT_NEAR(bare.Finish([&] { furthest = std::max(furthest, bare.MovedSince(atRest)); }), seconds,
                        0.4);
            // Time for a late second report, or for seats that go on moving, to come to light.
            bare.Run(2);
            EXPECT_GT(furthest, 1.5f);
            EXPECT_LT(bare.MovedSince(atRest), 0.01f);
            EXPECT_EQ(bare.runsEnded, run);
        }
    }
}

TEST(RideMotions, ALongPauseHoldsARideStillAndItEndsAtRestAfterwards) {
    for (const auto& [kind, seconds] : kRunSeconds) {
        SCOPED_TRACE(NameOf(kind));
        BareRide bare(kind);
        const auto atRest = bare.Places();
        bare.Play();
        bare.Run(0.2);

        Time::SetScale(0);
        const auto paused = bare.Places();
        // Longer than the longest run, 16 s, so a motion that ignored the time scale would have
        // ended by now.
        bare.Run(30);
        EXPECT_LT(bare.MovedSince(paused), 0.001f);
        EXPECT_EQ(bare.runsEnded, 0);

        Time::SetScale(1);
        bare.Finish();
        bare.Run(1.3);
        EXPECT_EQ(bare.runsEnded, 1);
        EXPECT_LT(bare.MovedSince(atRest), 0.01f);
    }
}

TEST(RideMotions, GondolasStayUpright) {
    BareRide bare(ObjectName::FerrisWheel);
    bare.Play();
    float leastUpright = 1;
    bare.Finish([&] {
        // The height of the up vector is the cosine of the tilt: 1 is upright, and 0.999 allows
        // about 2.6 degrees.
        for (const Node* gondola : bare.seats) leastUpright = std::min(leastUpright, gondola->Up().y);
    });
    EXPECT_GT(leastUpright, 0.999f);
}

TEST(RideMotions, BumperCarsNeverDriveThroughEachOther) {
    BareRide bare(ObjectName::BumperCars);
    bare.Play();
    float closest = 100;
    bare.Finish([&] {
        const auto& cars = bare.ride->seatData;
        for (std::size_t a = 0; a < cars.size(); ++a) {
            // Stopping below a measures each pair once and never a car against itself.
            for (std::size_t b = 0; b < a; ++b)
                closest =
                    std::min(closest, glm::distance(cars[a].seat->Position(), cars[b].seat->Position()));
        }
    });
    EXPECT_GT(closest, 1.25f);
}

TEST(RideMotions, ABumperRunWaitsForExactlyTheCarsThatItStarted) {
    BareRide bare(ObjectName::BumperCars);
    const LogCapture warnings(Log::Level::Warning);
    auto& cars = bare.As<CarManagerEachSpline>().cars;
    // One car gets round early and another has no spline to drive on, while only four take part.
    // The run must still last its usual 12 s: the fast car may not end it, and the idle one may
    // not hold it up.
    cars[0].speed *= 3;
    cars[2].spline = nullptr;
    bare.ride->totalAvailableSeats = 4;
    bare.Play();
    // The cars that open now were not started, so waiting for them would keep the run from ending.
    bare.ride->totalAvailableSeats = 6;  // An upgrade in mid-run.

    EXPECT_NEAR(bare.Finish(), 12, 0.4);
    EXPECT_FALSE(bare.IsPlaying());
    EXPECT_EQ(warnings.Count("Car or Spline not assigned"), 1);
}

TEST(RideMotions, TheTrainStaysCoupledToTheCarsThatHaveNotOpenedYet) {
    BareRide bare(ObjectName::RollerCoaster);
    const auto inStation = bare.Places();
    // Coarse frames and twenty laps let small errors add up, yet the train must still stop within
    // a centimetre of its place.
    bare.frame = 1.0 / 12;
    bare.ride->totalAvailableSeats = 2;
    for (int run = 0; run < 20; ++run) {
        bare.Play();
        bare.Run(3);
        // Compared exactly, because a car that is not open must not move at all while the others
        // are out.
        ASSERT_EQ(bare.seats[2]->Position(), inStation[2]);
        bare.Finish();
    }
    EXPECT_LT(bare.MovedSince(inStation), 0.01f);
}

TEST(RideMotions, APausedTrainCompletesItsLapWhenResumedAndCanBeStoppedShort) {
    BareRide bare(ObjectName::RollerCoaster);
    auto& train = bare.As<RideSplineController>();
    bare.Play();
    bare.Run(4);
    train.Pause();
    bare.Run(20);
    train.Resume();
    // 4 s of the 10.8 s lap were done before the pause, which leaves 6.8 s; the 20 s of the pause
    // do not count.
    EXPECT_NEAR(bare.Finish(), 6.8, 0.4);

    bare.ride->totalAvailableSeats = 2;
    bare.Play();
    bare.Run(1);
    train.SetActiveSeats(4);
    // A car that joins in mid-run has to take its place in the moving train, 0.5 of progress from
    // the first, and not start from the station.
    EXPECT_NEAR(train.followers[2]->Progress(), train.followers[0]->Progress() + 0.5, 1e-6);
    train.StopNow();
    const auto stopped = bare.Places();
    bare.Run(1);
    // One report from the full lap and one from StopNow; the second run was too short to end by
    // itself.
    EXPECT_EQ(bare.runsEnded, 2);
    // Stopping leaves the cars where they are, with no return to the station.
    EXPECT_EQ(bare.MovedSince(stopped), 0);
}

}  // namespace
}  // namespace fairgrove
