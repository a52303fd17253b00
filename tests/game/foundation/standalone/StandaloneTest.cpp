/*
 * Checks two components that need only a bare scene: a billboard that turns to the camera, and an
 * emitter that sends icons to a place on screen.
 */
#include <gmock/gmock.h>

#include "content/screens/Kit.h"
#include "engine/scene/App.h"
#include "game/foundation/standalone/FaceToCamera.h"
#include "game/foundation/standalone/UIFlyFromWorldEmitter.h"

namespace fairgrove {
namespace {

class StandaloneTest : public testing::Test {
protected:
    void Run(float seconds) {
        for (int frames = RoundToInt(seconds * 20); frames > 0; --frames) app.Step(0.05);
    }

    App app;
    Camera& camera =
        app.Scene().AddChild("camera", {0, 18, -18}).SetLocalRotation(Euler(45, 0, 0)).Add<Camera>();
    Node& owner = app.Scene().AddChild("owner");
};

TEST_F(StandaloneTest, AYawOnlyBillboardStaysUprightAndHoldsStillUnderTheCamera) {
    owner.Add<FaceToCamera>().onlyYaw = true;
    // From (10, 10, 0) the level direction to the eye is along x. From (0, 10, 0) the eye is
    // straight above and has no level direction, so the previous heading must be kept.
    for (const Vec3 eye : {Vec3(10, 10, 0), Vec3(0, 10, 0)}) {
        camera.GetNode().SetPosition(eye);
        Run(0.1f);
        EXPECT_LT(glm::distance(owner.Forward(), kRight), 1e-3f);
    }
}

TEST_F(StandaloneTest, ArcingIconsLandOnTheirDestinationAndGoBackToThePool) {
    Node& canvas = kit::ScreenCanvas(app.Scene());
    // The canvas sleeps while the emitter is set up, so that it wakes with its template and pool
    // size in place.
    canvas.SetActive(false);
    auto& emitter = canvas.Add<UIFlyFromWorldEmitter>();
    emitter.uiItemTemplate = [](Node& icon) { icon.Add<Image>(); };
    emitter.warmPool = 2;
    emitter.worldSource = &owner;
    emitter.uiDestination = &kit::Group(canvas, "counter", kit::At(kit::kCenter, {300, 700}, {90, 90}));
    canvas.SetActive(true);

    emitter.FireBurst(0);
    Run(0.3f);
    const std::vector<Image*> icons = FindAll<Image>();
    // Five icons from a pool warmed with 2 show that it grows on demand.
    EXPECT_EQ(icons.size(), 5u);
    Run(1);
    EXPECT_TRUE(FindAll<Image>().empty());
    // The pointers are still used after the icons have gone from the scene's active images, so the
    // pool must keep them alive.
    for (const Image* icon : icons)
        EXPECT_LT(glm::distance(RectOf(*icon).anchoredPosition, {300, 700}), 0.1f);
}

}  // namespace
}  // namespace fairgrove
