/*
 * Drives a follower along a spline of unevenly spaced knots and checks speed and heading frame by
 * frame, then the end of the run.
 */
#include <gtest/gtest.h>

#include "engine/scene/App.h"
#include "engine/spline/SplineFollower.h"

namespace fairgrove {
namespace {

TEST(Spline, AFollowerKeepsItsSpeedOverUnevenKnotsAndFacesTheWayItGoes) {
    constexpr float kFrame = 0.02f;
    App app;
    Node& car = app.Scene().AddChild("Car");
    auto& follower = car.Add<SplineFollower>();
    follower.spline = std::make_shared<Spline>(
        std::vector<Spline::Knot>{{{0, 0, 0}}, {{0, 0, 4}}, {{3, 2, 12}}, {{12, 0, 10}}, {{8, 0, -4}}});
    follower.speed = 5;
    follower.wrap = SplineFollower::Wrap::Once;
    follower.SetProgress(0);
    follower.follow = true;

    // Each frame covers 5 × 0.02 = 0.1. The loop ends 0.2 early so that no measured step is cut
    // short by the end.
    for (float left = follower.spline->Length(); left > 0.2f; left -= follower.speed * kFrame) {
        const Vec3 before = car.Position();
        app.Step(kFrame);
        ASSERT_NEAR(glm::distance(car.Position(), before) / kFrame, follower.speed, 0.4f);
        ASSERT_GT(glm::dot(Normalized(car.Position() - before), car.Forward()), 0.98f);
    }
    for (int frame = 0; frame < 10; ++frame) app.Step(kFrame);
    EXPECT_EQ(follower.Progress(), 1);
    // The car finishes at the first knot, not the last, because the path closes on itself.
    EXPECT_LT(glm::length(car.Position()), 0.01f);
}

}  // namespace
}  // namespace fairgrove
