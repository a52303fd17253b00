/*
 * Checks three small helpers on their own: the text made of numbers and times, the clamping of a
 * ride's saved level, and actions that the task runner puts off. The first two need no app; the
 * last steps one by hand, because waiting actions advance with its frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/App.h"
#include "game/foundation/records/RideData.h"
#include "game/foundation/utilities/HelperFunctions.h"
#include "game/foundation/utilities/TaskRunner.h"

namespace fairgrove {
namespace {

TEST(Formatting, NumbersAndTimesAtTheirThresholds) {
    // The suffix is chosen before rounding to one decimal, so 999,999 becomes 999.999 thousands
    // and reads "1000k", not "1M". Negative numbers get no suffix.
    for (const auto& [number, text] : {std::pair(999, "999"),
                                       {1000, "1k"},
                                       {1500, "1.5k"},
                                       {999'999, "1000k"},
                                       {2'500'000, "2.5M"},
                                       {1'200'000'000, "1.2B"},
                                       {-1500, "-1500"}}) {
        EXPECT_EQ(HelperFunctions::FormatNumber(number), text);
    }
    // Fractions of a second are dropped, hours run on past 24 (90,000 s is 25 h), and a negative
    // time reads as zero.
    for (const auto& [seconds, text] :
         {std::pair(3725.9f, "01:02:05"), {90'000, "25:00:00"}, {-3, "00:00:00"}}) {
        EXPECT_EQ(HelperFunctions::FormatTime(seconds), text);
    }
}

TEST(RecordLevels, ASavedIndexOutOfRangeNeverLeavesTheList) {
    RideData ride;
    EXPECT_EQ(ride.CurrentLevelData(), nullptr);
    EXPECT_FALSE(ride.TryUpgrade());

    ride.rideLevelData.resize(3);
    // A saved 7 acts as level 2, the last of three, yet the refused upgrade leaves the 7 as it is.
    // A saved -9 acts as 0, and upgrading moves it to 1.
    for (const auto& [saved, current] : {std::pair(-9, 0), {0, 0}, {1, 1}, {2, 2}, {7, 2}}) {
        SCOPED_TRACE(saved);
        ride.currentLevel = saved;
        EXPECT_EQ(ride.CurrentLevelData(), &ride.rideLevelData[current]);
        EXPECT_EQ(ride.NextLevelData(), current < 2 ? &ride.rideLevelData[current + 1] : nullptr);
        EXPECT_EQ(ride.TryUpgrade(), current < 2);
        EXPECT_EQ(ride.currentLevel, current < 2 ? current + 1 : saved);
    }
}

TEST(DeferredActions, RunWhenTheyAreDueUnlessTheirOwnerHasGone) {
    App app;
    TaskRunner& runner = TaskRunner::Instance();
    std::string ran;
    bool ready = false;
    auto gone = std::make_unique<Object>();
    // A condition that already holds runs its action within the call, before any frame.
    runner.RunWhen(
        &runner, [] { return true; }, [&] { ran += "now "; });
    runner.RunWhen(
        &runner, [&] { return ready; }, [&] { ran += "ready "; });
    runner.RunAfterNull(5, &runner, [&] { ran += "next "; });
    runner.RunAfterNull(5, gone.get(), [&] { ran += "orphan "; });
    // The owner goes before its action is due, so "orphan" must never be added.
    gone.reset();
    EXPECT_EQ(ran, "now ");
    app.Step(0.06);
    EXPECT_EQ(ran, "now next ");
    ready = true;
    for (int frame = 0; frame < 6; ++frame) app.Step(0.06);
    EXPECT_EQ(ran, "now next ready ");
}

}  // namespace
}  // namespace fairgrove
