#include <gtest/gtest.h>

#include "content/scenes/Landscape.h"
#include "content/scenes/ParkLayout.h"
#include "content/scenes/landscape/SitePlan.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/App.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {
namespace {

using namespace layout;

class Landscape : public testing::Test {
protected:
    Landscape() { app.Scene().Instantiate(LandscapeTemplate); }

    App app;
};

TEST_F(Landscape, NothingSolidStandsOnGroundThatIsInUse) {
    constexpr float kVerge = 0.7f;
    for (const Rect& used : landscape::GroundInUse()) {
        const Bounds room{OnGround(used.Center()) + kUp, OnGround(used.Size() / 2.0f - kVerge) + kUp * 0.5f};
        for (const Collider* found :
             Physics::OverlapBox(room, kNoRotation, ~MaskOf(layers::playerBarrier), Triggers::Ignore)) {
            const Vec3 at = found->WorldBounds().center;
            ADD_FAILURE() << "Something solid at " << at.x << ", " << at.z;
        }
    }
}

TEST_F(Landscape, VisitorsCanWalkInToEveryLineAndOutAgain) {
    for (const Plot& plot : kPlots) {
        EXPECT_FALSE(NavMesh::CalculatePath(kVisitorSpawn, plot.center + plot.QueueStart()).empty())
            << NameOf(plot.kind);
        EXPECT_FALSE(NavMesh::CalculatePath(plot.center + plot.RideExit(), kParkExit).empty())
            << NameOf(plot.kind);
    }
}

TEST_F(Landscape, TheFenceHasNoGapForThePlayer) {
    const std::array<Vec2, 4> corners{
        {kFence.min, {kFence.max.x, kFence.min.y}, kFence.max, {kFence.min.x, kFence.max.y}}};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        for (float share = 0; share < 1; share += 0.005f) {
            const Vec2 at = glm::mix(corners[side], corners[(side + 1) % corners.size()], share);
            ASSERT_FALSE(Physics::OverlapBox({OnGround(at) + kUp, Vec3(0.1f)}, kNoRotation, kAllLayers,
                                             Triggers::Ignore)
                             .empty())
                << at.x << ", " << at.y;
        }
    }
}

}  // namespace
}  // namespace fairgrove
