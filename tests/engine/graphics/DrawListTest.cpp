/*
 * Puts shapes on a stage, runs DrawList::Collect and reads the lists it fills. Collect sorts what
 * it finds by how it will be drawn: copies of one mesh into shared calls, single pieces into
 * oddments, faded and see-through things apart, and scenery into one merged mesh with patches of
 * indices. Several tests change the stage and collect again, so a Collect has to replace what the
 * previous one left behind.
 */
#include "engine/graphics/DrawList.h"

#include <gtest/gtest.h>

#include "engine/graphics/CullGroup.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/Stage.h"

namespace fairgrove {
namespace {

class DrawListTest : public testing::Test, protected Stage {
protected:
    DrawList list;
};

TEST_F(DrawListTest, KeepsWhatIsInViewAndWhatThrowsItsShadowIntoIt) {
    const struct {
        const char* name;
        Vec3 position;
        bool seen, shades;
    } cases[] = {
        {"in view", {0, 0, 0}, true, true},
        {"on the sunny side", {-8, 0, 0}, false, true},
        {"on the other side", {8, 0, 0}, false, false},
        {"beyond its shadow's length", {-14, 0, 0}, false, false},
    };
    for (const auto& [name, position, seen, shades] : cases) {
        MeshRenderer& post = Put(Box(1, 6, 1), position);
        list.Collect();
        // A post that is neither seen nor shading may be missing from the list altogether, so a
        // default Sight, false on both counts, stands in for it.
        const DrawList::Sight sight = list.oddments.empty() ? DrawList::Sight() : list.oddments[0].sight;
        EXPECT_EQ(sight.seen, seen) << name;
        EXPECT_EQ(sight.shades, shades) << name;
        // Only one post is enabled at a time, which keeps oddments[0] the post of the current
        // case.
        post.SetEnabled(false);
    }
}

TEST_F(DrawListTest, AGroupOutOfSightHidesItsPartsUntilItOrItsShadowReturns) {
    MeshRenderer& part = Put(Box(1, 1, 1), {0, 0, 0});
    auto& group = App::Current().Scene().AddChild("Group").Add<CullGroup>();
    group.center = {0, 5, 0};
    part.cullGroup = &group;
    // The part stays at the origin, in view, while only the group moves. At 30 the group hides it,
    // and at -8 the group is out of view but on the sunny side, so the part is needed again for
    // its shadow.
    for (const auto& [x, pieces] : {std::pair(0.0f, 1u), {30.0f, 0u}, {-8.0f, 1u}}) {
        group.GetNode().SetPosition({x, 0, 0});
        list.Collect();
        EXPECT_EQ(list.oddments.size(), pieces) << x;
    }
}

TEST_F(DrawListTest, ManyCopiesShareACallAndOddmentsNeedNone) {
    for (int i = 0; i < 100; ++i) {
        Put(Ball(0.2f), {0, 0, i * 0.05f}).castsShadow = i < 60;
        // Each box has its own height, from 0.01 to 1, so no two can share a mesh, while the
        // hundred balls are all alike.
        Put(Box(0.1f, 0.01f * (i + 1), 0.1f), {1, 0, 0});
    }
    list.Collect();
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_EQ(list.opaque[0].count, 100);
    EXPECT_EQ(list.shadows[0].count, 60);
    EXPECT_EQ(list.oddments.size(), 100u);
}

TEST_F(DrawListTest, FadedOddmentsAreMergedByFadeAndSeeThroughShadowsKeptApart) {
    // The two pieces at 0.6 should share a group, 0.3 gets its own, and 1.0 is not faded at all
    // and stays a plain oddment.
    for (const float fade : {0.6f, 0.3f, 0.6f, 1.0f}) Put(Box(1, 1, 1), {0, 0, 0}).fade = fade;
    Put(Ball(1), {1, 0, 0}).tint.a = 0.5f;
    list.Collect();

    ASSERT_EQ(list.fadedGroups, 2u);
    const struct {
        float fade;
        std::size_t pieces;
    } expected[] = {{0.3f, 1}, {0.6f, 2}};
    // Groups are expected in rising order of fade, although 0.6 was put down first. A group's fade
    // is found as the alpha of the instance it points to.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DrawList::Oddments& group = list.fadedOddments[i];
        EXPECT_EQ(group.pieces.size(), expected[i].pieces) << i;
        EXPECT_EQ(list.instances.at(group.instance).tint, kWhite.WithAlpha(expected[i].fade)) << i;
    }
    EXPECT_EQ(list.oddments.size(), 1u);
    EXPECT_TRUE(list.faded.empty());
    EXPECT_TRUE(list.shadows.empty());
    ASSERT_EQ(list.thinShadows.size(), 1u);
    EXPECT_EQ(list.thinShadows[0].mesh, list.translucent.at(0).mesh);
}

TEST_F(DrawListTest, SceneryIsMergedOnceAndCulledInParts) {
    for (int z = -100; z <= 100; ++z) Put(Box(1, 1, 1), {0, 0, z}, kWhite, true);
    list.Collect();
    const MeshPtr merged = list.scenery;
    std::size_t boxes = 0;
    // A box has 12 triangles, so 36 indices. Of the 201 boxes in the row only 17 to 30 may remain,
    // which shows that the merged mesh is still culled by parts.
    for (const DrawList::Patch& patch : list.patches) boxes += patch.indices.size() / 36;
    EXPECT_GE(boxes, 17u);
    EXPECT_LE(boxes, 30u);
    EXPECT_TRUE(list.oddments.empty());

    list.Collect();
    // The same pointer means that an unchanged stage was not merged again. One more box forces a
    // new merge with 12 more triangles.
    EXPECT_EQ(list.scenery, merged);
    Put(Box(1, 1, 1), {2, 0, 0}, kWhite, true);
    list.Collect();
    EXPECT_EQ(list.scenery->TriangleCount(), merged->TriangleCount() + 12);
}

TEST_F(DrawListTest, SceneryShowsWhicheverChunkOfARowIsInViewAndNothingOfARowThatIsNot) {
    for (int x = -100; x <= 100; x += 5) Put(Box(1, 1, 1), {x, 0, 0}, kWhite, true);
    Put(Box(1, 1, 1), {0, 0, 50}, kWhite, true);
    for (const float x : {-100.0f, -35.0f, 0.0f, 60.0f, 100.0f}) {
        camera.GetNode().SetPosition({x, 20, 0});
        list.Collect();
        std::vector<Vec3> seen;
        // The first vertex of each patch stands for the patch. Boxes are 5 apart and reach 0.5
        // from their centres, so a vertex within 1 of x can only belong to the box level with the
        // camera.
        for (const DrawList::Patch& patch : list.patches)
            seen.push_back(list.scenery->vertices.at(patch.indices.front()).position);
        EXPECT_TRUE(std::ranges::any_of(seen, [x](Vec3 box) { return std::abs(box.x - x) < 1; })) << x;
        EXPECT_TRUE(std::ranges::none_of(seen, [](Vec3 box) { return box.z > 10; })) << x;
    }
}

TEST_F(DrawListTest, ShadowsDoNotCrawlAsTheCameraMoves) {
    const auto placeInTexel = [this] {
        list.Collect();
        // Scaling clip space, -1 to 1, by half the map size gives texels, and fract keeps the
        // place within one texel. If that place shifted for a fixed point in the world, shadow
        // edges would shimmer whenever the camera moved.
        return glm::fract(Vec2(list.sunViewProjection * Vec4(1, 0, 2, 1)) *
                          (DrawList::kShadowMapSize / 2.0f));
    };
    const Vec2 first = placeInTexel();
    for (int i = 1; i < 20; ++i) {
        camera.GetNode().SetPosition({i * 0.137f, 20, i * 0.291f});
        ASSERT_LT(glm::distance(placeInTexel(), first), 0.01f) << i;
    }
}

TEST_F(DrawListTest, ALineKeepsItsSpacingRoundCorners) {
    auto& line = app.Scene().AddChild("Line").Add<LineRenderer>();
    // The repeated corner makes a leg of no length, which must neither add a quad nor upset the
    // spacing. Centres lie 0.75, 1.75, 2.75 and 3.75 along the line, so the third falls 0.75 into
    // the second leg.
    line.points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    line.textureOffset = 0.25f;
    list.Collect();

    const Vec3 expected[] = {{0.75f, 0, 0}, {1.75f, 0, 0}, {2, 0, 0.75f}, {2, 0, 1.75f}};
    ASSERT_EQ(list.ui.world.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const UiQuad& quad = list.ui.world[i];
        EXPECT_LT(glm::distance(Flat(quad.origin + (quad.right + quad.up) / 2.0f), expected[i]), 1e-4f) << i;
        EXPECT_EQ(quad.right, i < 2 ? kRight : kForward);
    }
}

TEST_F(DrawListTest, ParticlesOutliveAStopButNotTheirLifetime) {
    auto& sparks = app.Scene().AddChild("Sparks").Add<ParticleSystem>();
    sparks.mesh = Model().Add(Ball(0.1f), kWhite).Bake();
    sparks.burst = 5;
    sparks.rate = 10;
    sparks.lifetime = {1, 1};
    const auto drawnAfter = [this](int frames) {
        for (int i = 0; i < frames; ++i) app.Step(0.05);
        list.Collect();
        return list.oddments.size();
    };
    sparks.Play();
    // Seven frames of 0.05 s make 0.35 s: the burst of 5 and 3 more at 10 a second. At 0.7 s all 8
    // are still younger than their lifetime of 1 s, and at 1.4 s even the last has expired.
    EXPECT_EQ(drawnAfter(7), 8u);
    sparks.Stop();
    EXPECT_EQ(drawnAfter(7), 8u);
    EXPECT_EQ(drawnAfter(14), 0u);
}

}  // namespace
}  // namespace fairgrove
