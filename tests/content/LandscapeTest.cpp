/*
 * Instantiates the landscape template afresh for each test and probes the result from outside, at
 * positions taken from the layout constants. Physics overlap queries tell where something solid
 * stands, navigation paths tell whether visitors get through, and the ground mesh is sampled
 * triangle by triangle.
 */
#include <gtest/gtest.h>

#include "content/scenes/Landscape.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/SitePlan.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/App.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {
namespace {

using namespace layout;

class Landscape : public testing::Test {
protected:
    // The app member is declared further down but is still constructed before this body runs, so
    // its scene is ready.
    Landscape() { app.Scene().Instantiate(LandscapeTemplate); }

    App app;
};

TEST_F(Landscape, NothingSolidStandsOnGroundThatIsInUse) {
    constexpr float kVerge = 0.7f;
    for (const Rect& used : landscape::GroundInUse()) {
        // The verge comes off the half size, so each edge gives up 0.7: a 10 by 6 area is searched
        // over 8.6 by 4.6. An area must be wider than 1.4 both ways, or the half size turns
        // negative.
        const Bounds room{OnGround(used.Center()) + kUp, OnGround(used.Size() / 2.0f - kVerge) + kUp * 0.5f};
        // Colliders on the player barrier layer may stand here, and triggers don't count as solid.
        for (const Collider* found :
             Physics::OverlapBox(room, kNoRotation, ~MaskOf(layers::playerBarrier), Triggers::Ignore)) {
            const Vec3 at = found->WorldBounds().center;
            ADD_FAILURE() << "Something solid at " << at.x << ", " << at.z;
        }
    }
}

TEST_F(Landscape, VisitorsCanWalkInToEveryLineAndOutAgain) {
    for (const Plot& plot : kPlots) {
        // The way in ends at the queue and the way out starts at the ride's exit, so both need
        // their own path. An empty path means there is no route.
        EXPECT_FALSE(NavMesh::CalculatePath(kVisitorSpawn, plot.center + plot.QueueStart()).empty())
            << NameOf(plot.kind);
        EXPECT_FALSE(NavMesh::CalculatePath(plot.center + plot.RideExit(), kParkExit).empty())
            << NameOf(plot.kind);
    }
}

TEST_F(Landscape, TheFenceHasNoGapForThePlayer) {
    // The corners run around the fence, so each one and the next span a side, and the modulo joins
    // the last to the first.
    const std::array<Vec2, 4> corners{
        {kFence.min, {kFence.max.x, kFence.min.y}, kFence.max, {kFence.min.x, kFence.max.y}}};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        // A side of 40 is probed every 0.2. The share stops short of 1 because the next side
        // starts at that corner.
        for (float share = 0; share < 1; share += 0.005f) {
            const Vec2 at = glm::mix(corners[side], corners[(side + 1) % corners.size()], share);
            // All layers are searched here, the player barrier included, and the first gap ends
            // the test.
            ASSERT_FALSE(Physics::OverlapBox({OnGround(at) + kUp, Vec3(0.1f)}, kNoRotation, kAllLayers,
                                             Triggers::Ignore)
                             .empty())
                << at.x << ", " << at.y;
        }
    }
}

// The lawn is left out under the paving and the edging is only a band, so a slip in either would show the
// background through the ground.
TEST_F(Landscape, TheGroundLeavesNoBareSpot) {
    constexpr float kSpacing = 0.1f;
    const Rect area = landscape::Grown(kFence, 3);
    const glm::ivec2 count(area.Size() / kSpacing);
    std::vector<bool> covered(static_cast<std::size_t>(count.x * count.y));
    const Mesh& ground = *app.Scene().Find("Ground")->Get<MeshRenderer>()->mesh;
    for (std::size_t i = 0; i < ground.indices.size(); i += 3) {
        // Corners are turned into grid units, so the sample points are whole numbers: 1 unit from
        // the area's minimum is 10.
        const auto corner = [&](std::size_t n) {
            const Vec3 at = ground.vertices[ground.indices[i + n]].position;
            return (Vec2(at.x, at.z) - area.min) / kSpacing;
        };
        const Vec2 a = corner(0), b = corner(1), c = corner(2);
        const auto side = [](Vec2 from, Vec2 to, Vec2 p) {
            return ((to.x - from.x) * (p.y - from.y)) - ((to.y - from.y) * (p.x - from.x));
        };
        // Only samples within the triangle's bounding box are tried. Clamping to the grid keeps
        // triangles that reach past the area from indexing outside covered.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))), count - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x, y);
                const float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
                // Either winding is accepted, and zero counts as inside, so a sample on an edge
                // shared by two triangles is not taken for bare.
                if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))
                    covered[static_cast<std::size_t>(y * count.x + x)] = true;
            }
        }
    }
    int bare = 0;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            // The counter rises only for uncovered samples. The first five are reported by
            // position and the rest are merely counted for the check below.
            if (covered[static_cast<std::size_t>(y * count.x + x)] || ++bare > 5) continue;
            const Vec2 at = area.min + Vec2(x, y) * kSpacing;
            ADD_FAILURE() << "Bare ground at " << at.x << ", " << at.y;
        }
    }
    EXPECT_EQ(bare, 0);
}

}  // namespace
}  // namespace fairgrove
