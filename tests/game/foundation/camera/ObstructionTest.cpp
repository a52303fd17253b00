#include <gtest/gtest.h>

#include <set>

#include "content/scenes/ParkLayout.h"
#include "engine/core/Input.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/App.h"
#include "game/gathering/player/PlayerController.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

using namespace layout;

/// How solid a renderer looks: scenery that is merged for drawing shows no fade of its own.
float SeenFade(const MeshRenderer& renderer) { return renderer.isStatic ? 1 : renderer.fade; }

/// The park as a new player finds it, with the camera settled behind him wherever he stands.
class Obstruction : public testing::Test {
protected:
    void StandAt(Vec2 place) { park.StandAt(OnGround(place), 2.5s); }

    /// The shown models of the tree or rock pile that stands at `place`.
    std::set<const MeshRenderer*> NodeAt(Vec2 place) const {
        for (const Node* node : park.Find("FirstNodes").Children()) {
            if (glm::distance(Flat(node->Position()), OnGround(place)) > 0.01f) continue;
            std::set<const MeshRenderer*> shown;
            for (const MeshRenderer* renderer : node->Find("Body")->GetAllInChildren<MeshRenderer>()) {
                if (renderer->GetNode().IsActiveInHierarchy()) shown.insert(renderer);
            }
            return shown;
        }
        ADD_FAILURE() << "Nothing grows at " << place.x << ", " << place.y;
        return {};
    }

    /// What of the gardens stands at `place`, such as a lamp post and whatever hangs on it.
    std::set<const MeshRenderer*> SceneryAt(Vec2 place) const {
        std::set<const MeshRenderer*> found;
        for (const MeshRenderer* renderer : park.Find("Gardens").GetAllInChildren<MeshRenderer>()) {
            if (glm::distance(Flat(renderer->GetNode().Position()), OnGround(place)) < 0.05f)
                found.insert(renderer);
        }
        EXPECT_FALSE(found.empty()) << "Nothing stands at " << place.x << ", " << place.y;
        return found;
    }

    /// Everything in the park that looks see-through now, but footprints, which fade away by themselves.
    std::set<const MeshRenderer*> Faded() const {
        const Node& footprints = park.Find("Footprints");
        std::set<const MeshRenderer*> faded;
        for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
            if (SeenFade(*renderer) < 1 && !renderer->GetNode().IsUnder(footprints)) faded.insert(renderer);
        }
        return faded;
    }

    TestPark park;
};

// A crown hides the ground to its north for a few metres, and the balloons on the avenue's lamps hang high
// enough to hide a man who has just walked past them. Further on he is in sight again.
TEST_F(Obstruction, WhatHidesThePlayerFadesAndNothingElse) {
    const Vec2 field = kFirstNodes.min;
    const Vec2 tree = field + Vec2(1.2f, 5.2f), bigTree = field + Vec2(4.6f, 8.4f),
               smallTree = field + Vec2(1.4f, 8.6f);
    const Vec2 balloonLamp{kAvenue.max.x + 0.4f, 5.8f}, westBalloonLamp{kAvenue.min.x - 0.4f, 17.2f};
    const struct {
        const char* what;
        Vec2 place;
        bool grows;  ///< A tree, which he chops while he stands under it, so that its looks change.
        std::vector<float> hiddenNorthOfIt;  ///< Far to near: under a crown he chops it down a stage.
        float seenNorthOfIt;
    } cases[] = {
        {"tree", tree, true, {3.1f, 2.4f, 1.7f}, 4.4f},
        {"big tree", bigTree, true, {3.5f, 2.6f, 1.7f}, 5},
        {"small tree", smallTree, true, {2.3f, 1.7f}, 3.2f},
        {"lamp with balloons", balloonLamp, false, {3.2f, 2, 1.1f}, 4.4f},
        {"lamp with balloons, west side", westBalloonLamp, false, {3.2f, 2, 1.1f}, 4.4f},
    };
    for (const auto& [what, place, grows, hiddenNorthOfIt, seenNorthOfIt] : cases) {
        for (const float distance : hiddenNorthOfIt) {
            StandAt(place + Vec2(0, distance));
            const std::set<const MeshRenderer*> renderers = grows ? NodeAt(place) : SceneryAt(place);
            ASSERT_FALSE(renderers.empty()) << what;
            EXPECT_EQ(Faded(), renderers) << what << ", " << distance << " m north of it";
            for (const MeshRenderer* renderer : renderers) EXPECT_FLOAT_EQ(renderer->fade, 0.3f) << what;
        }
        StandAt(place + Vec2(0, seenNorthOfIt));
        EXPECT_TRUE(Faded().empty()) << what << ": solid again once he has walked on";
    }
}

// The arch stands open beneath its banner, so a man in the forecourt, in sight over the banner, fades
// nothing.
TEST_F(Obstruction, NothingFadesForAPlayerInSightInTheForecourt) {
    for (const Vec2 place : {Vec2{0, -3}, Vec2{-2, -4}, Vec2{2, -4}, Vec2{0, -5}}) {
        StandAt(place);
        EXPECT_TRUE(Faded().empty()) << place.x << ", " << place.y;
    }
}

TEST_F(Obstruction, ATreeStaysFadedWhileThePlayerChopsItAndComesBackWhenHeLeaves) {
    const Vec2 tree = Vec2(kFirstNodes.min) + Vec2(1.2f, 5.2f);
    StandAt(tree + Vec2(0, 2));
    park.StandAt(OnGround(tree + Vec2(0, 1.3f)));
    ASSERT_TRUE(park.RunUntil([&] { return park.Balance(ResourceType::Wood) > 0; }, 5s)) << "chopped";
    const std::set<const MeshRenderer*> whole = NodeAt(tree);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(Faded(), whole);
    ASSERT_TRUE(park.RunUntil([&] { return NodeAt(tree) != whole; }, 5s));
    EXPECT_FALSE(NodeAt(tree).empty()) << "still standing";
    EXPECT_EQ(Faded(), NodeAt(tree)) << "the stage that shows now fades";

    Input::Get().keys = {-1, 0};
    park.Run(1s);
    Input::Get().keys = {0, 0};
    park.Run(0.5s);
    EXPECT_TRUE(Faded().empty());
}

}  // namespace
}  // namespace fairgrove
