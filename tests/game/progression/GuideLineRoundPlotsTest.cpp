/*
 * Checks the guide line drawn from a target to the player on a small navigation field with one
 * blocked plot. When the player stands on the plot the line may cross it almost straight; when
 * both ends are outside it has to go round. A helper places the two nodes, requests the path and
 * steps the app once, after which the tests judge the points by their ends and total length.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/App.h"
#include "game/progression/tasks/PathDrawer.h"

namespace fairgrove {
namespace {

/// A field with one plot in the middle, which visitors walk round and the player may cross.
class GuideLineRoundPlots : public testing::Test {
protected:
    static constexpr Rect kPlot{{-4, -4}, {4, 4}};

    GuideLineRoundPlots() {
        app.Scene().Instantiate([this](Node& field) {
            field.Add<NavMesh>().area = {Vec2(-15), Vec2(15)};
            field.AddChild("Plot").Add<NavBlocker>(kPlot.Size());
            target = &field.AddChild("Target");
            player = &field.AddChild("Player");
            Node& line = field.AddChild("Line");
            ribbon = &line.Add<LineRenderer>();
            drawer = &line.Add<PathDrawer>();
        });
    }

    /// The line as drawn between the two spots.
    const std::vector<Vec3>& Line(Vec3 from, Vec3 to) {
        target->SetPosition(from);
        player->SetPosition(to);
        drawer->ShowPath(target, player);
        app.Step(Time::kFixedDelta);
        return ribbon->points;
    }
    static float Length(const std::vector<Vec3>& points) {
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
        return length;
    }

    App app;
    Node* target = nullptr;
    Node* player = nullptr;
    LineRenderer* ribbon = nullptr;
    PathDrawer* drawer = nullptr;
};

TEST_F(GuideLineRoundPlots, FromThePlotItLeadsStraightOutTowardTheTarget) {
    struct Case {
        const char* moment;
        Vec3 target, player;
    };
    const Case cases[] = {
        {"the ride just built, the player by the far edge of its plot", {0, 0, 8}, {0, 0, -3}},
        {"the player in a corner of the plot", {-7, 0, 8}, {3, 0, -3}},
        {"the next wreck part across the same plot", {-3, 0, 3}, {3, 0, -3}},
        {"a part behind the player on the plot", {0, 0, -3.5f}, {0, 0, 3.5f}},
    };
    for (const auto& [moment, from, to] : cases) {
        SCOPED_TRACE(moment);
        const std::vector<Vec3>& line = Line(from, to);
        ASSERT_FALSE(line.empty());
        EXPECT_NEAR(glm::distance(line.front(), from), 0, 1e-3f);
        EXPECT_NEAR(glm::distance(line.back(), to), 0, 1e-3f);
        // Allows 5 percent over the straight distance: in the first case that is 11, so the line
        // must stay under 11.55. A detour round the plot would exceed this.
        EXPECT_LT(Length(line), 1.05f * glm::distance(from, to));
    }
}

TEST_F(GuideLineRoundPlots, OffThePlotItStillGoesRoundIt) {
    const Vec3 from(0, 0, -8), to(0, 0, 8);
    const std::vector<Vec3>& line = Line(from, to);
    ASSERT_FALSE(line.empty());
    // The straight way is 16 long and cuts through the plot. Passing two of its corners takes
    // about 19.3, so more than 18 shows a real detour.
    EXPECT_GT(Length(line), glm::distance(from, to) + 2);
    // Scaling by 1.1 is the same as shrinking the plot to about 3.64 each way, so points that
    // touch its edge are accepted.
    for (const Vec3& point : line) EXPECT_FALSE(kPlot.Contains({point.x * 1.1f, point.z * 1.1f}));
    EXPECT_NEAR(glm::distance(line.back(), to), 0, 1e-3f);
}

}  // namespace
}  // namespace fairgrove
