#include <gmock/gmock.h>

#include "content/screens/Kit.h"
#include "engine/core/Input.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "support/Stage.h"

namespace fairgrove {
namespace {

/// A label 138 pixels wide over the world, 4 m left or right of the middle of a 540 x 960 screen, which
/// shows 60 pixels a metre; and a column of buttons 150 pixels wide at either edge, at the label's height.
class KeepOnScreenTest : public testing::Test, protected Stage {
protected:
    static constexpr float kMarginPixels = 10 * 60 * kit::kWorldUnit;

    Rect LabelOnScreen(float metres) {
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {metres, 0, 0}, {0, 0});
        Node& label = kit::Group(panel, "Label", kit::Sized(200, 60));
        label.Add<KeepOnScreen>(400.0f);
        for (int frame = 0; frame < 3; ++frame) app.Step(0.02);
        return label.Get<RectTransform>()->ScreenRect();
    }
    /// On a canvas whose units are pixels.
    Node& Column(Vec2 anchor, float above) {
        Node& canvas = app.Scene().AddChild("Canvas");
        canvas.Add<RectTransform>();
        canvas.Add<Canvas>().referenceResolution = Screen::Get().size;
        Node& column = kit::Group(canvas, "Column", kit::At(anchor, {0, above}, {150, 300}));
        KeepOnScreen::Avoid(*column.Get<RectTransform>());
        return column;
    }
};

TEST_F(KeepOnScreenTest, ALabelSlidesInFromTheEdgeOfTheScreen) {
    EXPECT_NEAR(LabelOnScreen(-4).min.x, kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(0).Center().x, 270, 1) << "a label with room to spare stays put";
}

TEST_F(KeepOnScreenTest, ALabelKeepsClearOfAShownColumnBesideIt) {
    Column(kit::kLeft, 0);
    Node& right = Column(kit::kRight, 0);
    EXPECT_NEAR(LabelOnScreen(-4).min.x, 150 + kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - 150 - kMarginPixels, 1);
    right.SetActive(false);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - kMarginPixels, 1);
}

TEST_F(KeepOnScreenTest, AColumnAboveOrBelowALabelLeavesItBe) {
    Column(kit::kLeft, 400);
    Column(kit::kRight, -400);
    EXPECT_NEAR(LabelOnScreen(-4).min.x, kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - kMarginPixels, 1);
}

TEST_F(KeepOnScreenTest, ALabelTooWideForTheGapSitsInTheMiddleOfIt) {
    Column(kit::kLeft, 0);
    Column(kit::kRight, 0);
    Node& panel = kit::WorldPanel(app.Scene(), "Panel", {-1, 0, 0}, {0, 0});
    Node& label = kit::Group(panel, "Label", kit::Sized(700, 60));
    label.Add<KeepOnScreen>(400.0f);
    for (int frame = 0; frame < 3; ++frame) app.Step(0.02);
    EXPECT_NEAR(label.Get<RectTransform>()->ScreenRect().Center().x, 270, 1);
}

}  // namespace
}  // namespace fairgrove
