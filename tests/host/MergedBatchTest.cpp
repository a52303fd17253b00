#include "host/gl/MergedBatch.h"

#include <gtest/gtest.h>

#include "host/Snapshot.h"
#include "support/Stage.h"

namespace fairgrove {
namespace {

class MergedBatchTest : public testing::Test, protected Stage {
protected:
    Snapshot snapshot;  // For the GL context.
    MergedBatch batch;
};

TEST_F(MergedBatchTest, SplitsWhatIsSeenByWhetherTheSunCanLightIt) {
    // The sun is in the west. From above, only the top of a box is seen; from the east, its east side too,
    // which the sun never reaches. Its top and west side cast the shadow.
    const struct {
        const char* name;
        Vec3 eye;
        bool glows;
        int sunlit, unlit;
    } cases[] = {
        {"from above", {0, 20, 0}, false, 2, 0},
        {"from the east", {10, 20, 0}, false, 2, 2},
        {"glowing, from the east", {10, 20, 0}, true, 0, 4},
    };
    for (const auto& [name, eye, glows, sunlit, unlit] : cases) {
        const MeshPtr box = glows ? Model().AddGlowing(Box(1, 1, 1), kWhite).Bake()
                                  : Model().Add(Box(1, 1, 1), kWhite).Bake();
        const DrawList::Piece piece{&box, {}, {.seen = true, .shades = true}};
        batch.FillWithOddments(std::span(&piece, 1), eye);

        EXPECT_EQ(batch.Sunlit().first, 0) << name;
        EXPECT_EQ(batch.Sunlit().count, 3 * sunlit) << name;
        EXPECT_EQ(batch.Unlit().first, 3 * sunlit) << name;
        EXPECT_EQ(batch.Unlit().count, 3 * unlit) << name;
        EXPECT_EQ(batch.Seen().count, 3 * (sunlit + unlit)) << name;
        EXPECT_EQ(batch.Shading().first, 3 * (sunlit + unlit)) << name;
        EXPECT_EQ(batch.Shading().count, 3 * 4) << name;
    }
}

}  // namespace
}  // namespace fairgrove
