/*
 * Checks where a label over the world ends up on the screen, and whether it fades, when the
 * screen's edge, interface columns and bands, or bodies are in its way. The tests build a world
 * panel with a label, register obstacles through Avoided, step a few frames and then read the
 * label's screen rectangle or its fader's alpha. The later tests loop over cases on one stage, so
 * they destroy what they built before the next case. Most expected positions follow from the scale
 * given at the fixture.
 */
#include <gmock/gmock.h>

#include "content/screens/Kit.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "support/Stage.h"

namespace fairgrove {
namespace {

/// A label 138 pixels wide over the world, 4 m left or right of the middle of a 540 x 960 screen, which
/// shows 60 pixels a metre; and a column of buttons 150 pixels wide at either edge, at the label's height.
class KeepOnScreenTest : public testing::Test, protected Stage {
protected:
    // The margin is 10 of the label's units. As 200 units cover 138 pixels, that is about 7
    // pixels.
    static constexpr float kMarginPixels = 10 * 60 * kit::kWorldUnit;

    /// 200 x 60 pixels, `metres` right of the middle and `up` metres above it.
    RectTransform& Label(float metres, float up = 0, std::optional<float> lift = std::nullopt) {
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {metres, 0, up}, {0, 0});
        Node& label = kit::Group(panel, "Label", kit::Sized(200, 60));
        label.Add<KeepOnScreen>(400.0f).lift = lift;
        // The rectangle is meaningful only after some frames, in which the label is laid out and
        // slid into place.
        for (int frame = 0; frame < 3; ++frame) app.Step(0.02);
        return *label.Get<RectTransform>();
    }
    Rect LabelOnScreen(float metres) { return Label(metres).ScreenRect(); }
    /// On a canvas whose units are pixels.
    Node& Canvas() {
        Node& canvas = app.Scene().AddChild("Canvas");
        canvas.Add<RectTransform>();
        // The class needs its namespace here, because inside the fixture the plain name means this
        // method.
        canvas.Add<fairgrove::Canvas>().referenceResolution = Screen::Get().size;
        return canvas;
    }
    Node& Column(Vec2 anchor, float above) {
        // A column 150 pixels wide and 300 tall, moved up from its anchor by `above`; a negative
        // value moves it down.
        Node& column = kit::Group(Canvas(), "Column", kit::At(anchor, {0, above}, {150, 300}));
        Avoided::Side(*column.Get<RectTransform>());
        return column;
    }
    /// Across the middle 300 pixels of the screen, `height` pixels deep, at its top or bottom edge.
    Node& Band(Vec2 edge, float height) {
        Node& band = kit::Group(Canvas(), "Band", kit::At(edge, {0, 0}, {300, height}));
        Avoided::Band(*band.Get<RectTransform>());
        return band;
    }
};

TEST_F(KeepOnScreenTest, ALabelSlidesInFromTheEdgeOfTheScreen) {
    // Left alone, the label would be centred near x = 32 and reach 69 pixels to either side, so
    // about 37 pixels would be cut off.
    EXPECT_NEAR(LabelOnScreen(-4).min.x, kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(0).Center().x, 270, 1) << "a label with room to spare stays put";
}

TEST_F(KeepOnScreenTest, ALabelKeepsClearOfAShownColumnBesideIt) {
    Column(kit::kLeft, 0);
    Node& right = Column(kit::kRight, 0);
    // The column covers x from 0 to 150, so the margin is counted from its inner side and no
    // longer from the screen's edge.
    EXPECT_NEAR(LabelOnScreen(-4).min.x, 150 + kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - 150 - kMarginPixels, 1);
    // An obstacle counts only while its node is active.
    right.SetActive(false);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - kMarginPixels, 1);
}

TEST_F(KeepOnScreenTest, AColumnAboveOrBelowALabelLeavesItBe) {
    // Moved 400 pixels up or down, the columns no longer share the label's height, so the screen's
    // edge alone decides.
    Column(kit::kLeft, 400);
    Column(kit::kRight, -400);
    EXPECT_NEAR(LabelOnScreen(-4).min.x, kMarginPixels, 1);
    EXPECT_NEAR(LabelOnScreen(4).max.x, 540 - kMarginPixels, 1);
}

TEST_F(KeepOnScreenTest, ALabelTooWideForTheGapSitsInTheMiddleOfIt) {
    Column(kit::kLeft, 0);
    Column(kit::kRight, 0);
    Node& panel = kit::WorldPanel(app.Scene(), "Panel", {-1, 0, 0}, {0, 0});
    // 700 units are about 483 pixels, while the columns leave 240 between them. With no place that
    // fits, the label is centred in the gap, although its panel stands 1 m to the left.
    Node& label = kit::Group(panel, "Label", kit::Sized(700, 60));
    label.Add<KeepOnScreen>(400.0f);
    for (int frame = 0; frame < 3; ++frame) app.Step(0.02);
    EXPECT_NEAR(label.Get<RectTransform>()->ScreenRect().Center().x, 270, 1);
}

TEST_F(KeepOnScreenTest, ALabelComesOutFromUnderABandThatCoversPartOfIt) {
    struct Case {
        Vec2 edge;
        float depth, up;                ///< The band's in pixels, the label's in metres: 4 m is 238 pixels.
        std::optional<float> nearEdge;  ///< Of the label, to the band; none if the band leaves it be.
    };
    // In the first case the label spans about 697 to 738 and the band starts at 720, so the
    // label's top drops to about 713. In the second it spans about 222 to 263 over a band ending
    // at 250, and rises. In the third the band starts at 760 and does not touch it.
    for (const auto& [edge, depth, up, nearEdge] :
         {Case{kit::kTop, 240, 4, 960 - 240 - kMarginPixels},
          Case{kit::kBottom, 250, -4, 250 + kMarginPixels}, Case{kit::kTop, 200, 4, std::nullopt}}) {
        SCOPED_TRACE(depth);
        Node& band = Band(edge, depth);
        RectTransform& label = Label(0, up);
        // Copied before the band is hidden, because the label moves back afterwards and the two
        // rectangles are compared.
        const Rect seen = label.ScreenRect();
        band.SetActive(false);
        for (int frame = 0; frame < 2; ++frame) app.Step(0.02);
        const Rect free = label.ScreenRect();
        EXPECT_NEAR(edge == kit::kTop ? seen.max.y : seen.min.y,
                    nearEdge.value_or(edge == kit::kTop ? free.max.y : free.min.y), 1);
        EXPECT_NEAR(free.Center().y, 480 + up * 59.4f, 1) << "it goes back once the band is gone";
        // Takes the whole panel with the label, so that neither it nor the band affects the next
        // case.
        label.GetNode().Parent()->Destroy();
        band.Destroy();
    }
}

TEST_F(KeepOnScreenTest, ALabelGoesBackToItsPlaceWhileItIsNotKeptClear) {
    // Slid down out from under a band and in from the screen's edge, as a closed pop-up under the top of
    // the interface may be before what it holds keeps it still.
    Node& band = Band(kit::kTop, 240);
    RectTransform& label = Label(4, 4);
    auto& keep = *label.GetNode().Get<KeepOnScreen>();
    ASSERT_NEAR(label.ScreenRect().max.y, 960 - 240 - kMarginPixels, 1);
    ASSERT_NEAR(label.ScreenRect().max.x, 540 - kMarginPixels, 1);
    // A disabled component must give back both shifts, the one down from the band and the one in
    // from the edge.
    keep.SetEnabled(false);
    band.SetActive(false);
    app.Step(0.02);
    EXPECT_NEAR(label.ScreenRect().Center().y, 480 + 4 * 59.4f, 1);
    EXPECT_NEAR(label.ScreenRect().Center().x, 270 + 4 * 59.4f, 1);
    // With the band hidden by now, only the sideways slide returns.
    keep.SetEnabled(true);
    app.Step(0.02);
    EXPECT_NEAR(label.ScreenRect().max.x, 540 - kMarginPixels, 1) << "and slides again once it is";
    EXPECT_NEAR(label.ScreenRect().Center().y, 480 + 4 * 59.4f, 1);
}

TEST_F(KeepOnScreenTest, ALabelWhollyUnderABandTucksInRatherThanShowItsEnd) {
    // The band covers heights from 660 up and x from 120 to 420. A label 6 m up spans about 816 to
    // 857, wholly beneath it.
    Band(kit::kTop, 300);
    // Half of it reaches beyond the band's end.
    EXPECT_NEAR(Label(2.5f, 6).ScreenRect().max.x, 270 + 150, 1);
    EXPECT_NEAR(Label(-2.5f, 6).ScreenRect().min.x, 270 - 150, 1);
    // Coming out takes a drop of about 204 pixels, which a lift of 600 allows.
    EXPECT_NEAR(Label(0, 6, 600).ScreenRect().max.y, 960 - 300 - kMarginPixels, 1)
        << "unless it may slide far enough to come out";
}

TEST_F(KeepOnScreenTest, AFadingLabelGoesWhereItWouldCoverABodyOrCannotComeWhollyOnScreen) {
    struct Case {
        const char* where;
        float metres, up;  ///< Of the label, right of and above the middle.
        float reach;
        std::optional<float> body;  ///< Metres right of the middle; 0.6 m wide, 1.8 m tall.
        float alpha;
    };
    // At 4 m the label has to slide about 44 pixels, which a reach of 20 does not allow. At 7.9 m
    // up its top is near 970, past the screen's 960, while at 7.3 m it is near 934. The body at
    // 1.8 m starts about 0.35 m beyond the label's end and still fades it, so a body is given some
    // room.
    for (const auto& [where, metres, up, reach, body, alpha] :
         {Case{"in the open", 0, 0, 400, std::nullopt, 1},
          Case{"slid in from the edge", 4, 0, 400, std::nullopt, 1},
          Case{"held at the edge by its reach", 4, 0, 20, std::nullopt, 0},
          Case{"cut by the top of the screen", 0, 7.9f, 400, std::nullopt, 0},
          Case{"cut by the bottom of the screen", 2, -7.9f, 400, std::nullopt, 0},
          Case{"just within the top of the screen", 0, 7.3f, 400, std::nullopt, 1},
          Case{"over a body", 0, 0, 400, 0.5f, 0}, Case{"just clear of a body", 0, 0, 400, 1.8f, 0},
          Case{"well clear of a body", 0, 0, 400, 3.5f, 1}}) {
        SCOPED_TRACE(where);
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {metres, 0, up}, {0, 0});
        auto& fader = panel.Add<CanvasGroup>();
        Node& label = kit::Group(panel, "Label", kit::Sized(200, 60));
        label.Add<KeepOnScreen>(reach).fader = &fader;
        Node& someone = app.Scene().AddChild("Someone", {body.value_or(0), 0, 0});
        if (body) Avoided::Body(someone, {0.6f, 1.8f, 0.6f});
        // Long enough for a fade to finish, so alpha can be compared exactly with 0 or 1.
        for (int frame = 0; frame < 30; ++frame) app.Step(0.02);
        EXPECT_EQ(fader.alpha, alpha);

        // Once the body has gone, it comes back over a few frames rather than at once.
        someone.Destroy();
        app.Step(0.02);
        if (alpha == 0 && body) {
            // By the second frame after the body's removal the fade must be under way but not
            // complete.
            app.Step(0.02);
            EXPECT_GT(fader.alpha, 0);
            EXPECT_LT(fader.alpha, 1);
            for (int frame = 0; frame < 10; ++frame) app.Step(0.02);
            EXPECT_EQ(fader.alpha, 1);
        }
        panel.Destroy();
        app.Step(0.02);
    }
}

TEST_F(KeepOnScreenTest, AFadingLabelGoesWhileABandCoversPartOfItThatItCannotComeOutFrom) {
    Node& band = Band(kit::kTop, 240);
    // The label has to drop about 25 pixels to clear the band. A lift of 10 is too short, so it
    // fades out; 200 is enough, and it stays visible.
    for (const auto& [lift, alpha] : {std::pair{10.0f, 0.0f}, {200.0f, 1.0f}}) {
        SCOPED_TRACE(lift);
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {0, 0, 4}, {0, 0});
        auto& fader = panel.Add<CanvasGroup>();
        Node& label = kit::Group(panel, "Label", kit::Sized(200, 60));
        auto& keep = label.Add<KeepOnScreen>(400.0f);
        keep.fader = &fader;
        keep.lift = lift;
        for (int frame = 0; frame < 30; ++frame) app.Step(0.02);
        EXPECT_EQ(fader.alpha, alpha);
        panel.Destroy();
        app.Step(0.02);
    }
    band.SetActive(false);
}

TEST_F(KeepOnScreenTest, AFadingLabelGoesWhereAColumnOrABandWouldCutItWhereverItSlides) {
    struct Case {
        const char* where;
        float width;  ///< Of the label, in its units: 200 is 138 pixels.
        float up;     ///< Metres above the middle.
        bool columns, band;
        float alpha;
    };
    // 500 units are about 345 pixels, too wide for the 240 between the columns. Under the
    // 300-pixel band a label of 138 pixels is hidden whole and need not fade, while one of about
    // 359 would stick out at the ends and does.
    for (const auto& [where, width, up, columns, band, alpha] :
         {Case{"between columns with room", 200, 0, true, false, 1},
          Case{"too wide for the gap between columns", 500, 0, true, false, 0},
          Case{"tucked wholly under a band", 200, 6, false, true, 1},
          Case{"under a band narrower than it", 520, 6, false, true, 0}}) {
        SCOPED_TRACE(where);
        Node& canvas = Canvas();
        if (columns) {
            for (const Vec2 edge : {kit::kLeft, kit::kRight}) {
                Avoided::Side(
                    *kit::Group(canvas, "Column", kit::At(edge, {0, 0}, {150, 300})).Get<RectTransform>());
            }
        }
        if (band)
            Avoided::Band(
                *kit::Group(canvas, "Band", kit::At(kit::kTop, {0, 0}, {300, 300})).Get<RectTransform>());
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {0, 0, up}, {0, 0});
        auto& fader = panel.Add<CanvasGroup>();
        kit::Group(panel, "Label", kit::Sized(width, 60)).Add<KeepOnScreen>(400.0f).fader = &fader;
        for (int frame = 0; frame < 30; ++frame) app.Step(0.02);
        EXPECT_EQ(fader.alpha, alpha);
        panel.Destroy();
        // Destroying the canvas also removes the columns and the band that were grouped under it.
        canvas.Destroy();
        app.Step(0.02);
    }
}

TEST_F(KeepOnScreenTest, AFadingLabelIsJudgedByItsWordsRatherThanTheRectangleRoundThem) {
    // A rectangle 276 pixels wide, 1 m right of the middle, whose end reaches over the right column.
    Column(kit::kRight, 0);
    for (const auto& [words, alpha] : {std::pair{"Hi", 1.0f}, {"Income and then some", 0.0f}}) {
        SCOPED_TRACE(words);
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {1, 0, 0}, {0, 0});
        auto& fader = panel.Add<CanvasGroup>();
        Node& label = kit::Label(panel, kit::Sized(400, 60), words, kit::Outlined(38)).GetNode();
        // The rectangle's right end lies near x = 468 and the column begins at 390, so a reach of
        // 20 cannot bring it clear. A short text stays visible only because its own width is what
        // counts.
        label.Add<KeepOnScreen>(20.0f).fader = &fader;
        for (int frame = 0; frame < 30; ++frame) app.Step(0.02);
        EXPECT_EQ(fader.alpha, alpha);
        panel.Destroy();
        app.Step(0.02);
    }
}

TEST_F(KeepOnScreenTest, ASignBesideThePlayerStaysOverHimButNotWhereTheEdgeCutsIt) {
    Node& someone = app.Scene().AddChild("Someone");
    // The body stands in the middle, right where the first sign hangs. A label with an ordinary
    // fader would vanish there, but this one has to stay.
    Avoided::Body(someone, {0.6f, 1.8f, 0.6f});
    for (const auto& [metres, alpha] : {std::pair{0.0f, 1.0f}, {7.9f, 0.0f}}) {
        SCOPED_TRACE(metres);
        Node& panel = kit::WorldPanel(app.Scene(), "Panel", {0, 0, metres}, {0, 0});
        // The test adds no CanvasGroup itself, yet reads one from the panel below to see the fade.
        KeepWholeOnScreen(kit::Group(panel, "Label", kit::Sized(200, 60)), 400.0f);
        for (int frame = 0; frame < 30; ++frame) app.Step(0.02);
        EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, alpha);
        panel.Destroy();
        app.Step(0.02);
    }
}

}  // namespace
}  // namespace fairgrove
