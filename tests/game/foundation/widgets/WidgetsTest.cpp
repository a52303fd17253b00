/*
 * Checks widgets by running an app in steps of 0.05 s and feeding it touches. World buttons pass a
 * press on to a receiver on their owner, a hint follows the dialog backdrops through its alpha,
 * and a fill bar reports completion through a callback. The fixture supplies a camera and an owner
 * node, on which two of the tests build their widgets.
 */
#include <gmock/gmock.h>

#include "content/templates/FillBar.h"
#include "content/templates/WorldButton.h"
#include "engine/core/Input.h"
#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/hud/HiddenUnderDialogs.h"
#include "game/foundation/standalone/RaycastPassthrough.h"
#include "game/foundation/standalone/WorldUIRaycastTarget.h"
#include "game/foundation/widgets/IWorldButtonReceiver.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;

// Keeps the presses in the order of their arrival, so a test can tell who was called and when.
class Seller : public Component, public IWorldButtonReceiver {
public:
    void OnCoinBuyButtonPressed() override { presses.push_back("coin"); }
    void OnAdButtonPressed() override { presses.push_back("ad"); }

    std::vector<std::string> presses;
};

class WidgetsTest : public testing::Test {
protected:
    void Run(float seconds) {
        // Twenty frames make a second, so Run(1.1f) steps 22 times.
        for (int frames = RoundToInt(seconds * 20); frames > 0; --frames) app.Step(0.05);
    }
    void Tap(const Button& button) {
        // A frame goes first so that the button has its place before its screen point is taken.
        // Down and up are then queued together, and one more frame delivers them.
        Run(0.05f);
        for (const Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up})
            Input::Get().touches.push_back({phase, ScreenPointOf(button.GetNode())});
        Run(0.05f);
    }

    App app;
    // As high as it is far back and tilted down by 45 degrees, the camera looks straight at the
    // origin, where the owner stands.
    Camera& camera =
        app.Scene().AddChild("camera", {0, 18, -18}).SetLocalRotation(Euler(45, 0, 0)).Add<Camera>();
    Node& owner = app.Scene().AddChild("owner");
};

TEST_F(WidgetsTest, WorldButtonsReachTheirOwnerUnlessAnOverlayCoversThem) {
    auto& seller = owner.Add<Seller>();
    owner.SetActive(false);
    Node& row = kit::Row(kit::WorldPanel(owner, "panel", kUp, {700, 150}), "row", kit::Fill(), 20);
    Button& buy = WorldBuyButton(row, kit::Sized(300, 140), "50");
    Button& watch = WorldAdButton(row, kit::Sized(300, 140));
    owner.SetActive(true);
    Tap(watch);
    Tap(buy);
    EXPECT_THAT(seller.presses, ElementsAre("ad", "coin"));

    // The backdrop now covers both buttons. Only the one marked as a raycast target still gets its
    // tap through, so the tap on the other adds nothing to the list.
    kit::Scrim(kit::ScreenCanvas(app.Scene())).GetNode().Add<RaycastPassthrough>();
    watch.GetNode().Add<WorldUIRaycastTarget>();
    Tap(buy);
    Tap(watch);
    EXPECT_THAT(seller.presses, ElementsAre("ad", "coin", "ad"));
}

TEST_F(WidgetsTest, AHintHidesUnderEveryDialogBackdropWhileItIsShown) {
    Node& canvas = kit::ScreenCanvas(app.Scene());
    Node& hint = canvas.AddChild("hint");
    hint.Add<HiddenUnderDialogs>();
    Node& first = kit::Scrim(canvas).GetNode();
    first.SetActive(false);
    Run(0.1f);
    // The test never adds this group itself, and reads it only once the hint has run.
    const CanvasGroup& group = *hint.Get<CanvasGroup>();
    EXPECT_EQ(group.alpha, 1);
    // One made after the hint has started counts as much as one made before.
    Node& later = kit::Scrim(canvas).GetNode();
    Run(0.1f);
    EXPECT_EQ(group.alpha, 0) << "under the backdrop made later";
    later.SetActive(false);
    Run(0.1f);
    EXPECT_EQ(group.alpha, 1);
    first.SetActive(true);
    Run(0.1f);
    EXPECT_EQ(group.alpha, 0) << "under the backdrop made first";
    // The backdrop is destroyed while shown, without being hidden first; the hint must not stay
    // hidden because of it.
    first.Destroy();
    Run(0.1f);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(WidgetsTest, AFillBarRunsOneFillUntilItIsClearedAndAStoppedOneNeverCompletes) {
    FillBarController& bar = AddFillBar(owner);
    int completed = 0;
    const auto start = [&] {
        bar.StartFilling(
            &owner, [&completed] { ++completed; }, 2);
    };
    start();
    Run(1);
    // Ignored, as the bar is half full. The fill ends 2 s after the first start, within the 2.1 s
    // run so far; a restart would have needed 3 s.
    start();
    Run(1.1f);
    EXPECT_EQ(completed, 1);
    // A finished bar refuses a new start until Fill() has cleared it.
    start();
    Run(3);
    EXPECT_EQ(completed, 1);

    bar.Fill();
    start();
    Run(1);
    EXPECT_TRUE(bar.fillbg->IsActive());
    // Stopped halfway, the bar hides its background and drops the callback, so the long run that
    // follows leaves the count at 1.
    bar.StopFilling();
    Run(3);
    EXPECT_FALSE(bar.fillbg->IsActive());
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace fairgrove
