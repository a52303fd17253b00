/*
 * Steps an App with agents on a small field and checks where they end up. The fixture builds the
 * field before any agent exists. Tests then set destinations, play a number of seconds and compare
 * positions, often exactly, so arrival has to land on the goal and not merely near it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

/// A field with a hut in the middle and a wall that cuts off its north end.
class NavigationTest : public testing::Test {
protected:
    static constexpr Rect kHut{{-2, -2}, {2, 2}};

    NavigationTest() {
        app.Scene().Instantiate([](Node& field) {
            field.Add<NavMesh>().area = {Vec2(-15), Vec2(15)};
            field.AddChild("Hut").Add<NavBlocker>(kHut.Size());
            // The wall is as wide as the 30-unit field, so there is no way round it to anything
            // beyond z = 10.
            field.AddChild("Wall", {0, 1, 10}).Add<Collider>(BoxShape{{30, 2, 0.1f}});
        });
    }

    NavMeshAgent& AddAgent(Vec3 at) { return app.Scene().AddChild("Agent", at).Add<NavMeshAgent>(); }
    void Play(
        float seconds, const Action& eachFrame = [] {}) {
        // A second counts as 60 fixed steps, so Play(3.5f) runs 210 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            app.Step(Time::kFixedDelta);
            eachFrame();
        }
    }
    static Vec3 Where(const NavMeshAgent& agent) { return agent.GetNode().Position(); }

    App app;
};

TEST_F(NavigationTest, AnAgentWalksRoundWhatIsSolidToASpotJustOffTheMesh) {
    NavMeshAgent& agent = AddAgent({0, 0, -6});
    const Vec3 doorstep(0, 0, 2.1f);
    ASSERT_TRUE(agent.SetDestination(doorstep));
    // The hut blocks the straight way of 8.1, and going round a corner takes about 10.5.
    EXPECT_GT(agent.RemainingDistance(), 10);
    Play(5, [&] { ASSERT_FALSE(kHut.Contains({Where(agent).x, Where(agent).z})); });
    EXPECT_EQ(Where(agent), doorstep);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({0, 0, 13}));
}

TEST_F(NavigationTest, ACrowdCrossesAStandingLineWithoutMovingItAndArrivesExactly) {
    std::vector<std::pair<NavMeshAgent*, Vec3>> expected;
    for (int i = 0; i < 30; ++i) {
        const Vec3 place(-11 + 0.75f * i, 0, -8), goal(0, 0, i % 2 ? -4 : -12);
        expected.emplace_back(&AddAgent(place), place);
        // Walkers start on the other side of the line from their goal: -4 is reached from -12, and
        // -12 from -4. Fifteen agents share each goal, and all must stand exactly on it.
        expected.emplace_back(&AddAgent({place.x / 3, 0, -16 - goal.z}), goal);
        expected.back().first->SetDestination(goal);
    }
    Play(3.5f);
    for (const auto& [agent, place] : expected) EXPECT_EQ(Where(*agent), place);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndEndsShortByItsStoppingDistance) {
    NavMeshAgent& agent = AddAgent({5, 0, -5});
    agent.stoppingDistance = 1;
    agent.isStopped = true;
    agent.SetDestination({5, 0, 5});
    Play(1);
    // Ten is the whole way from z = -5 to 5, so a stopped agent has its path but has not used any
    // of it.
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.01f);
    agent.isStopped = false;
    Play(4);
    EXPECT_NEAR(Where(agent).z, 4, 0.01f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

}  // namespace
}  // namespace fairgrove
