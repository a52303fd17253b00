/*
 * Tests who controls the camera: timed pans, watching a ride for money, and the panels that end
 * the watching. CameraManager is driven directly, and the results are read from its animator
 * state, the tracking target, the HUD and the wallet. Several tests make competing calls in a row
 * to show which one wins and which are ignored.
 */
#include "game/foundation/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "game/attractions/plots/AreaContext.h"
#include "game/attractions/rides/RideController.h"
#include "game/attractions/spectating/SpectatePanelUI.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/wallet/BoostRuntime.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/levels/XPUIController.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

/// A built park without visitors, so that no ride runs and nothing else pays.
class CameraDirector : public testing::Test {
protected:
    std::string_view State() const { return director.cameraAnimator->CurrentState(); }
    bool IsShown(std::string_view name) const { return park.Find(name).IsActiveInHierarchy(); }
    float TaskCardAlpha() const { return director.taskSystem->GetOrAdd<CanvasGroup>().alpha; }

    // Declared first, since the director and the spot below refer to objects that this park
    // creates.
    TestPark park{{.level = 2, .allBuilt = true, .task = "none"}};
    CameraManager& director = *CameraManager::instance;
    Node& spot = park.app->Scene().AddChild("Spot", {20, 0, 20});
};

TEST_F(CameraDirector, APanHoldsThePlayerStillAndCannotBeInterrupted) {
    const Vec3 start = park.Player().GetNode().Position();
    director.Preview(&spot);
    // Must be ignored while the first pan runs; otherwise the camera would track the player for 10
    // s.
    director.Preview(&park.Player().GetNode(), 10);
    // Held through the pan and beyond it, so the same input shows the player standing still at
    // first and walking once the pan ends.
    Input::Get().keys = {1, 0};
    park.Run(1.4s);
    EXPECT_EQ(State(), cameraStates::pan);
    EXPECT_EQ(director.cm->trackingTarget, &spot);
    EXPECT_LT(glm::distance(park.Player().GetNode().Position(), start), 0.01f);

    park.Run(0.6s);
    EXPECT_EQ(State(), cameraStates::play);
    EXPECT_GT(glm::distance(park.Player().GetNode().Position(), start), 0.5f);
}

TEST_F(CameraDirector, TheHandComesBackAfterAPanOnlyUntilThePlayerHasMoved) {
    // The unmoved case has to come first, because both passes share a park and a player who has
    // moved cannot be made new again.
    for (const bool moved : {false, true}) {
        Input::Get().keys = {moved, 0};
        park.Step();
        director.Preview(&spot, 0.5f);
        EXPECT_FALSE(IsShown("HandPointer"));
        park.Run(0.6s);
        EXPECT_EQ(IsShown("HandPointer"), !moved);
    }
}

TEST_F(CameraDirector, WatchingPaysEveryWholeSecondUntilItEnds) {
    BoostRuntime::SetIncomeMultiplier(2);
    const int before = park.Balance(ResourceType::Coin);
    director.Spectate(cameraStates::boatRide);
    // Neither watching the same ride twice, nor a pan, nor an exit meant for another ride may
    // disturb the watching or its pay.
    director.Spectate(cameraStates::boatRide);
    director.Preview(&spot);
    director.ExitIfWatching(cameraStates::ferrisWheel);
    park.Run(3.5s);
    EXPECT_EQ(State(), cameraStates::boatRide);
    EXPECT_FALSE(GamePlayUI::IsOnScreen());
    EXPECT_FALSE(IsShown("Speed lines"));
    EXPECT_EQ(TaskCardAlpha(), 0);

    director.ExitIfWatching(cameraStates::boatRide);
    park.Run(2s);
    // Of the 3.5 s watched, three whole seconds pay, doubled by the boost: a spectateAmount of 5
    // would give 30. The 2 s after the exit add nothing.
    EXPECT_EQ(park.Balance(ResourceType::Coin) - before, 3 * 2 * director.spectateAmount);
    EXPECT_EQ(State(), cameraStates::play);
    EXPECT_TRUE(GamePlayUI::IsOnScreen());
    EXPECT_EQ(TaskCardAlpha(), 1);

    park.Tap("SettingsButton");
    // Nobody is watching now, so Exit must leave the open settings panel alone.
    director.Exit();
    EXPECT_TRUE(IsShown("SettingsPanelUI"));
}

TEST_F(CameraDirector, TheCoasterIsWatchedFromBehindItsFrontCarEvenIfAPanWasRunning) {
    // This pan is still running when the watching is ordered, yet a second later the coaster view
    // must be in place.
    director.Preview(&spot, 0.5f);
    director.Spectate(cameraStates::rollerCoaster);
    park.Run(1s);
    const AreaContext& plot = *Installer().FindAreaContextByID(2);
    ASSERT_EQ(plot.objName, ObjectName::RollerCoaster);
    ASSERT_TRUE(plot.controlerInGameRef->EngineBuggy);
    EXPECT_EQ(director.rollerCosterCamera->trackingTarget, plot.controlerInGameRef->EngineBuggy);
    EXPECT_EQ(State(), cameraStates::rollerCoaster);
    EXPECT_TRUE(IsShown("Speed lines"));

    SpectatePanelUI::ExitButton();
    EXPECT_FALSE(IsShown("Speed lines"));
}

TEST_F(CameraDirector, ALevelUpEndsTheWatchingAndOutlastsTheRun) {
    director.Spectate(cameraStates::boatRide);
    // Adds the XP asked for at level 2, where this park starts, which brings up the level panel.
    Wallet().Add(ResourceType::XP, Saved().xPDataSO->GetNextThreshold(2));
    park.Run(0.2s);
    ASSERT_TRUE(FindFirst<XPUIController>());
    EXPECT_EQ(State(), cameraStates::play) << "Closing it would leave a ride's view with no way out.";
    EXPECT_EQ(TaskCardAlpha(), 1);

    // The ride ends after its watching has already been cut short, so this call must not close the
    // level panel.
    director.ExitIfWatching(cameraStates::boatRide);
    EXPECT_TRUE(FindFirst<XPUIController>());
}

}  // namespace
}  // namespace fairgrove
