#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/foundation/camera/CameraManager.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

bool HasBuildingSite(const Node& ground) { return ground.Find("BuildingSite")->IsActive(); }

TEST(Dressing, ABuildingSiteGivesWayToWhatItStoodFor) {
    TestPark park({.level = 5, .counter = true, .task = "none"});
    EXPECT_FALSE(HasBuildingSite(park.Find("CounterSite")));
    EXPECT_FALSE(HasBuildingSite(*park.Find("Metal_To_Electronics").Parent()));
    EXPECT_TRUE(HasBuildingSite(*park.Find("Metal_To_NutsBolts").Parent()));
}

TEST(Dressing, TheGuideSpeaksWithinTheScreenWhenHeIsNearOrPointedOut) {
    TestPark park;
    Node& guide = park.Find("Guide");
    Node& panel = *guide.Find("Bubble");
    park.StandAt(guide.Position() + Vec3(-5, 0, -2), 3s);
    ASSERT_TRUE(panel.IsActive());
    EXPECT_LT(panel.Children()[1]->Get<RectTransform>()->anchoredPosition.x, -20);

    park.StandAt(guide.Position() + Vec3(4, 0, 12), 1s);
    EXPECT_FALSE(panel.IsActive());
    CameraManager::instance->Preview(&guide);
    park.Run(1s);
    EXPECT_TRUE(panel.IsActive());
}

}  // namespace
}  // namespace fairgrove
