/*
 * Checks where UI rectangles, layout groups, text, canvases and flying icons end up, mostly in
 * screen pixels measured from the bottom left. Each test builds a small tree below the fixture's
 * canvas, changes one thing and reads the result back through ScreenRect, FitInto or a collected
 * draw list. On the fixture's first screen one canvas unit is half a pixel, so the expected pixel
 * sizes are half of the sizes that the tests set.
 */
#include "CanvasFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace fairgrove {
namespace {

using LayoutTest = CanvasFixture;

void ExpectPixels(const Node& node, Vec2 min, Vec2 max) {
    // The distances of both corners are added, so together they may be off by less than a
    // hundredth of a pixel.
    const Rect rect = node.Get<RectTransform>()->ScreenRect();
    EXPECT_LT(glm::distance(rect.min, min) + glm::distance(rect.max, max), 0.01f)
        << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}

TEST_F(LayoutTest, AnAnchoredRectangleKeepsItsCornerOnAnyScreen) {
    Node& node = AddRect(canvas, {200, 100}, {-20, -40});
    RectTransform& rect = *node.Get<RectTransform>();
    // The top right corner hangs 20 and 40 units inside the screen's corner, which is 10 and 20
    // pixels here: 540 - 10 = 530 and 960 - 20 = 940.
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    ExpectPixels(node, {430, 890}, {530, 940});

    Screen::Get().Resize({1080, 2400});
    ExpectPixels(node, {860, 2260}, {1060, 2360});

    Screen::Get().Resize({2000, 960});
    // Matching the height keeps the scale at 960 / 1920 = 0.5 however wide the screen is; matching
    // the width would give 2000 / 1080.
    canvas.Get<Canvas>()->matchWidthOrHeight = 1;
    ExpectPixels(node, {1890, 890}, {1990, 940});
}

TEST_F(LayoutTest, AColumnClosesUpOverHiddenChildrenAndFitsItsHeight) {
    Node& column = AddRect(canvas, {200, 0});
    column.Add<LinearLayout>(LinearLayout::Direction::Column, 20).fitHeight = true;
    AddRect(column, {100, 100});
    Node& middle = AddRect(column, {100, 60});
    Node& last = AddRect(column, {100, 100});
    // The column is 100 + 20 + 60 + 20 + 100 = 300 units high, or 150 pixels centred on 480, so
    // its last child starts at 405.
    ExpectPixels(last, {245, 405}, {295, 455});

    // Hiding the child takes away its height and one gap as well: 220 units are left, which is 110
    // pixels, from 425 to 535.
    middle.SetActive(false);
    ExpectPixels(last, {245, 425}, {295, 475});
    ExpectPixels(column, {220, 425}, {320, 535});
}

TEST_F(LayoutTest, AGridCentresItsShortLastRow) {
    Node& grid = AddRect(canvas, {600, 600});
    grid.Add<GridLayout>();
    // The children's own size of 1 gives way to the grid's cells of 100 units. Three cells fill a
    // row, so the fourth child stands alone below them, under the middle one.
    for (int i = 0; i < 4; ++i) AddRect(grid, Vec2(1));
    ExpectPixels(*grid.Children()[0], {195, 480}, {245, 530});
    ExpectPixels(*grid.Children()[3], {245, 430}, {295, 480});
}

TEST_F(LayoutTest, TextBreaksAtSpacesAndShrinksOnlyWhenItMust) {
    auto& text = AddRect(canvas, {300, 0}).Add<Text>("Upgrade the boat ride", TextStyle{.size = 40});
    EXPECT_EQ(text.FitInto({900, 50}).size, 40);
    const Text::Fitted shrunk = text.FitInto({300, 200});
    ASSERT_EQ(shrunk.lines.size(), 1u);
    // A line's width is measured at letter size 1, so it must be multiplied by the fitted size to
    // give units.
    EXPECT_NEAR(shrunk.lines[0].width * shrunk.size, 300, 0.01f);

    text.style.wrap = true;
    const Text::Fitted wrapped = text.FitInto({300, 200});
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[1].letters, U"boat ride");
    EXPECT_EQ(wrapped.size, 40);
}

TEST_F(LayoutTest, OutlinedTextFitsAtFullSizeInTheHeightThatItAsksFor) {
    auto& text = AddRect(canvas, Vec2(0))
                     .Add<Text>("Walk over a pile of cash", TextStyle{.outline = 0.12f, .wrap = true});
    for (float width = 150; width < 600; width += 3) {
        // The width has to be set first, because PreferredSize breaks the lines to the rectangle's
        // current width. If the height it asks for left out the outline, the fitted size would
        // drop below 40.
        RectOf(text).sizeDelta.x = width;
        EXPECT_NEAR(text.FitInto({width, text.PreferredSize().y + 0.01f}).size, 40, 0.01f) << width;
    }
}

TEST_F(LayoutTest, GroupsFadeWhatIsBelowThemAndHiddenThingsAreNotDrawn) {
    auto& outer = AddRect(canvas, Vec2(100)).Add<CanvasGroup>();
    auto& inner = AddRect(outer.GetNode(), Vec2(100)).Add<CanvasGroup>();
    inner.GetNode().Add<Image>(Rounded{10});
    outer.alpha = inner.alpha = 0.5f;
    UiDrawList list;
    list.Collect();
    ASSERT_EQ(list.screen.size(), 1u);
    // The alphas of nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.screen[0].color.a, 0.25f);

    outer.alpha = 0;
    list.Collect();
    EXPECT_TRUE(list.screen.empty());
}

TEST_F(LayoutTest, CanvasesAreDrawnWorldThenOverlayThenScreenEachByOrderThenFarthestFirst) {
    struct Placed {
        std::string name;
        Canvas::Mode mode;
        int sortOrder;
        float depth;
    };
    // The list is shuffled on purpose: a lower sort order beats distance, so the canvas at depth 3
    // with order -1 comes before the one at depth 9. The two screen canvases that tie at 0 keep
    // the order in which they were added.
    const std::vector<Placed> placed{
        {"near world", Canvas::Mode::World, 0, 5},          {"top screen", Canvas::Mode::Screen, 1, 0},
        {"near overlay", Canvas::Mode::WorldOverlay, 0, 4}, {"far world", Canvas::Mode::World, 0, 9},
        {"low screen", Canvas::Mode::Screen, -1, 0},        {"far overlay", Canvas::Mode::WorldOverlay, 0, 7},
        {"low near world", Canvas::Mode::World, -1, 3},     {"tied screen", Canvas::Mode::Screen, 0, 0},
    };
    app.Scene().AddChild("camera").Add<Camera>();
    canvas.name = "first screen";
    for (const auto& [name, mode, sortOrder, depth] : placed) {
        Node& node = AddRect(app.Scene(), Vec2(100));
        node.name = name;
        node.SetLocalPosition({0, 0, depth});
        node.Add<Canvas>(mode).sortOrder = sortOrder;
    }
    std::vector<std::string> order;
    for (const Canvas* drawn : Canvas::InDrawOrder()) order.push_back(drawn->GetNode().name);
    EXPECT_THAT(order, testing::ElementsAre("low near world", "far world", "near world", "far overlay",
                                            "near overlay", "low screen", "first screen", "tied screen",
                                            "top screen"));
}

TEST_F(LayoutTest, FlyingIconsReachTheirTargetThoughTheirSourceIsDestroyed) {
    auto& emitter = AddRect(canvas, Vec2(0)).Add<ParticleImage>();
    emitter.emitterSource = &AddRect(canvas, Vec2(10), {-400, -800});
    emitter.attractorTarget = &AddRect(canvas, Vec2(10), {400, 800});
    emitter.burstCount = 1;
    emitter.Play();
    // The source is gone before the first frame, yet the icon must still set out from its place,
    // (270 - 200, 480 - 400) = (70, 80).
    emitter.emitterSource->Destroy();

    std::vector<Vec2> path;
    UiDrawList list;
    // Collects once per frame until the icon has gone, so the last point in the path is the last
    // place where it was drawn.
    for (Step(); list.Collect(), !list.screen.empty(); Step()) {
        const UiQuad& icon = list.screen[0];
        path.push_back(icon.origin + (icon.right + icon.up) * 0.5f);
    }
    ASSERT_FALSE(path.empty());
    EXPECT_LT(glm::distance(path.front(), {70, 80}), 20);
    EXPECT_LT(glm::distance(path.back(), {470, 880}), 70);
}

}  // namespace
}  // namespace fairgrove
