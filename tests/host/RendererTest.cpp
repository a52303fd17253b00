/*
 * Draws small scenes into an offscreen snapshot and checks the colours of chosen pixels, and in
 * places the number of draw calls and triangles. A test places meshes through the Stage or quads
 * on a pixel canvas, calls Draw once everything is in place, and then reads the pixels that Draw
 * left behind. World points are projected through the camera to find their pixel, while canvas
 * points are pixels already. The call counts guard the batching, and the colours show that
 * batching has not changed the picture.
 */
#include <array>

#include <gmock/gmock.h>

#include "content/screens/Kit.h"
#include "engine/core/Input.h"
#include "host/Snapshot.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

namespace fairgrove {
namespace {

constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Compares red, green and blue together and ignores alpha. The tolerance is a distance of 0.03,
// between 7 and 8 steps of 255 if a single channel is off.
MATCHER_P(Shows, color, "") {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

class RendererTest : public testing::Test, protected Stage {
protected:
    // A failed ASSERT returns from here alone, so the test that called it still goes on to its own
    // checks.
    void Draw() {
        app.Step(0.01);
        pixels = snapshot.Take();
        ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
    Color Pixel(int x, int y) const {
        // Four bytes a pixel, with the bottom row first, so that y grows upward as it does on the
        // canvas. A pixel outside the picture makes `at` throw.
        const std::size_t at = 4 * (y * static_cast<int>(Screen::Get().size.x) + x);
        return {pixels.at(at) / 255.0f, pixels.at(at + 1) / 255.0f, pixels.at(at + 2) / 255.0f};
    }
    // Gives the colour of whatever covers the point on the screen, which is not the point itself
    // when something stands in front of it.
    Color SeenAt(Vec3 point) const {
        const glm::ivec2 pixel(camera.WorldToScreen(point));
        return Pixel(pixel.x, pixel.y);
    }
    /// A screen canvas whose units are pixels.
    Node& PixelCanvas() {
        Node& canvas = app.Scene().AddChild("Canvas");
        canvas.Add<RectTransform>();
        canvas.Add<Canvas>().referenceResolution = Screen::Get().size;
        return canvas;
    }
    // The place is that of the lower left corner: Square(100, 0) covers x from 100 to 200 and has
    // its middle at (150, 50).
    static kit::Place Square(float x, float y) { return kit::At(kit::kBottomLeft, {x, y}, {100, 100}); }

    Snapshot snapshot;
    std::vector<std::uint8_t> pixels;
};

TEST_F(RendererTest, EveryKindOfMeshIsLitAndThrowsAShadow) {
    const Shape block = Box(1, 2, 1);
    Shape heavy = block;
    // Adds whole copies in the same spot until the mesh reaches the size that DrawList counts as
    // worth a call. It looks just like the plain block but is drawn the other way.
    while (heavy.corners.size() < 3 * DrawList::kTrianglesWorthACall)
        heavy.corners.insert(heavy.corners.end(), block.corners.begin(), block.corners.end());
    constexpr Color kOrange{0.9f, 0.5f, 0.2f};
    // The white ground only receives shadows here, so any darkening of it comes from the blocks.
    Put(Tile(40, 40), {0, 0, 0}).castsShadow = false;
    Put(block, {0, 0, -3}, kOrange);
    Put(block, {0, 0, 0}, kOrange, true);
    Put(heavy, {0, 0, 3}, kOrange);
    Draw();

    for (const float z : {-3.0f, 0.0f, 3.0f}) {
        EXPECT_THAT(SeenAt({0, 2, z}), Shows(kOrange)) << z;
        // The shadow falls toward +x. It covers x = 1.8, has ended by x = 3, and leaves the side
        // at -1.8 in full light.
        EXPECT_NEAR(SeenAt({1.8f, 0, z}).g, 0.62f, 0.1f) << z;
        EXPECT_THAT(SeenAt({3, 0, z}), Shows(kWhite)) << z;
        EXPECT_THAT(SeenAt({-1.8f, 0, z}), Shows(kWhite)) << z;
    }
}

TEST_F(RendererTest, OnlyAFaceThatTheSunCanReachIsDarkerInAShadow) {
    Put(Tile(40, 40), {0, 0, 0}).castsShadow = false;
    Put(Box(1, 5, 8), {-3, 0, 0});  // Its shadow reaches past x = 0.
    const struct {
        const char* name;
        float tilt;  ///< Toward the east.
        bool darkerInShade;
    } faces[] = {{"toward the sun", -60, true}, {"away from the sun", 60, false}};
    for (const auto& [name, tilt, darker] : faces) {
        // One tile of each pair stands in the box's shade at x = -1 and one beyond it at x = 3.
        // The tilt also picks the row, -60 / 20 = -3 and 60 / 20 = 3, and the box, 8 long, shades
        // both rows.
        for (const float x : {-1.0f, 3.0f})
            Put(Tile(1.4f, 1.4f).Turned(0, 0, -tilt).At(0, 0.7f, 0), {x, 0, tilt / 20});
    }
    Draw();

    for (const auto& [name, tilt, darker] : faces) {
        const Color inShade = SeenAt({-1, 0.7f, tilt / 20}), inSun = SeenAt({3, 0.7f, tilt / 20});
        // Without this, two black tiles would pass as equal below.
        EXPECT_GT(inSun.g, 0.3f) << name;
        if (darker) {
            EXPECT_LT(inShade.g, inSun.g - 0.1f) << name;
        } else {
            // The sun does not reach this face even in the open, so standing in a shadow must take
            // nothing more from it.
            EXPECT_THAT(inShade, Shows(inSun)) << name;
        }
    }
}

TEST_F(RendererTest, AFadedThingThrowsAShadowAsFaintAsItIs) {
    Put(Tile(40, 40), {0, 0, 0}).castsShadow = false;
    const std::array fades{1.0f, 0.6f, 0.3f};
    // The boxes stand at z = -3, 0 and 3, the solid one first, as the others are measured against
    // it.
    for (std::size_t i = 0; i < fades.size(); ++i) Put(Box(1, 2, 1), {0, 0, 3.0f * i - 3}).fade = fades[i];
    Draw();

    // Read the shade over a patch, as the eye does, so that the pattern it is made of averages out.
    const auto shade = [&](float z) {
        float light = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dz = -2; dz <= 2; ++dz) light += SeenAt({1.8f + 0.05f * dx, 0, z + 0.05f * dz}).g;
        // The ground is white, so what is missing from the mean of the 25 samples is the shade.
        return 1 - light / 25;
    };
    const float solid = shade(-3);
    EXPECT_NEAR(solid, 0.38f, 0.1f);
    // A fade of 0.6 should leave 0.6 of the solid shade, so about 0.23 where the solid box gives
    // 0.38.
    for (std::size_t i = 1; i < fades.size(); ++i)
        EXPECT_NEAR(shade(3.0f * i - 3) / solid, fades[i], 0.15f) << fades[i];
}

TEST_F(RendererTest, TintFlashAndFadeBelongToOneRenderer) {
    const Shape slab = Box(1, 0.1f, 1);
    Put(slab, {-3, 0, 0});
    Put(slab, {-1, 0, 0}).tint = kGreen;
    // A full flash replaces the blue of the mesh instead of mixing with it.
    Put(slab, {1, 0, 0}, kBlue).flash = kRed;
    // Only the nearer of a faded thing's surfaces shows, whichever is drawn first.
    const Model stack = Model().Add(slab, kRed).Add(slab.At(0, 0.2f, 0), kBlue);
    AddModel(app.Scene(), "Stack", stack, {3, 0, 0}).fade = 0.5f;
    Draw();

    EXPECT_THAT(SeenAt({-3, 0, 0}), Shows(kWhite));
    EXPECT_THAT(SeenAt({-1, 0, 0}), Shows(kGreen));
    EXPECT_THAT(SeenAt({1, 0, 0}), Shows(kRed));
    // Blue at half strength over black. Had the red slab been blended in beneath it, some red
    // would remain.
    EXPECT_THAT(SeenAt({3, 0, 0}), Shows(Color{0, 0, 0.5f}));
}

TEST_F(RendererTest, FadedThingsOfOneFadeShareACallAndKeepTheirFade) {
    constexpr int kSide = 8;
    // Each strip is under 2 wide, so the two fades do not overlap.
    const struct { float fade, x; } strips[] = {{0.3f, -3}, {0.6f, 1}};
    for (const auto& [fade, x] : strips) {
        for (int i = 0; i < kSide * kSide; ++i) {
            const Vec3 place(x + 0.25f * (i % kSide), 0, 0.25f * (i / kSide));
            // Each of the 64 heights in a strip is different, so the boxes cannot share a call by
            // being the same mesh.
            Put(Box(0.2f, 0.1f + 0.001f * i, 0.2f), place, kRed).fade = fade;
        }
    }
    Draw();

    for (const auto& [fade, x] : strips)
        EXPECT_THAT(SeenAt({x + 0.25f * 3, 0.2f, 0.25f * 3}), Shows(kRed * Color{fade, fade, fade})) << fade;
    // For each fade: depth first, then the faces that the sun can reach and those it cannot, and the shadows.
    EXPECT_LE(snapshot.Stats().drawCalls, 4 * static_cast<int>(std::size(strips)));
}

TEST_F(RendererTest, SeeThroughThingsBlendFromBackToFront) {
    // The heights are neither rising nor falling, so drawing the panes in the order they were
    // added would give the wrong mix.
    for (const auto& [height, color] : {std::pair(2.0f, kGreen), {3.0f, kRed}, {1.0f, kBlue}}) {
        MeshRenderer& pane = Put(Tile(1, 1), {0, height, 0}, color);
        pane.tint.a = 0.5f;
        pane.castsShadow = false;
    }
    Draw();
    // From the bottom up: blue leaves (0, 0, 0.5), green over it (0, 0.5, 0.25), and red on top
    // (0.5, 0.25, 0.125).
    EXPECT_THAT(SeenAt({0, 0, 0}), Shows(Color{0.5f, 0.25f, 0.125f}));
}

TEST_F(RendererTest, ACrowdOfDifferentThingsTakesAFewCallsAndNoBackFaces) {
    // No two boxes have the same height, from 0.01 to 3, and every other one is placed with the
    // last argument set, so both groups hold 150.
    for (int i = 0; i < 300; ++i) Put(Box(0.2f, 0.01f * (i + 1), 0.2f), {i % 5, 0, i % 7}, kWhite, i % 2);
    Draw();
    // The moving and the still: the faces that the sun can reach, those it cannot, and the shadows.
    EXPECT_LE(snapshot.Stats().drawCalls, 6);
    // Twelve triangles are the six faces of one box, so the bound is each box drawn whole just
    // once.
    EXPECT_LE(snapshot.Stats().triangles, 300 * 12);
}

TEST_F(RendererTest, ShapesAreRoundedOutlinedFilledAndClipped) {
    Node& canvas = PixelCanvas();
    kit::Picture(canvas, Square(0, 0), Rounded{40, kRed, 10, kBlue});
    Image& dial = kit::Patch(canvas, Square(100, 0), kGreen);
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = 0.25f;
    Node& window = kit::Group(canvas, "Window", Square(200, 0));
    window.Get<RectTransform>()->clipsChildren = true;
    kit::Patch(window, Square(0, 50), kWhite, 0);
    Draw();

    EXPECT_THAT(Pixel(50, 50), Shows(kRed));
    EXPECT_THAT(Pixel(50, 5), Shows(kBlue));
    // Outside the rounded corner: it is about 49 from the corner's centre at (40, 40), and the
    // radius is 40.
    EXPECT_THAT(Pixel(5, 5), Shows(kBlack));
    // A quarter of the dial runs clockwise from the top, so of the three points around its middle
    // at (150, 50) only the upper right one is filled.
    EXPECT_THAT(Pixel(170, 70), Shows(kGreen));
    EXPECT_THAT(Pixel(170, 30), Shows(kBlack));
    EXPECT_THAT(Pixel(130, 70), Shows(kBlack));
    // The patch reaches from 50 to 150 but its window ends at 100, so the white stops between
    // these two points.
    EXPECT_THAT(Pixel(250, 95), Shows(kWhite));
    EXPECT_THAT(Pixel(250, 105), Shows(kBlack));
    // Quads this small share the program that tells every kind apart.
    EXPECT_EQ(snapshot.Stats().drawCalls, 1);
}

TEST_F(RendererTest, LargeShapesHaveProgramsOfTheirOwnAndWhatIsScrolledAwayIsNotDrawn) {
    // The same layout as in the test before, three times as large, which takes the quads past the
    // size at which they share one program.
    const auto big = [](float x, float y) { return kit::At(kit::kBottomLeft, {x, y}, {300, 300}); };
    Node& canvas = PixelCanvas();
    kit::Picture(canvas, big(0, 0), Rounded{120, kRed, 30, kBlue});
    Image& dial = kit::Patch(canvas, big(0, 300), kGreen);
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = 0.25f;
    Node& window = kit::Group(canvas, "Window", big(0, 600));
    window.Get<RectTransform>()->clipsChildren = true;
    kit::Patch(window, big(0, 150), kWhite, 0);
    kit::Patch(window, big(0, 400), kRed, 0);  // Wholly outside the window.
    Draw();

    EXPECT_THAT(Pixel(150, 150), Shows(kRed));
    EXPECT_THAT(Pixel(150, 15), Shows(kBlue));
    EXPECT_THAT(Pixel(15, 15), Shows(kBlack));
    EXPECT_THAT(Pixel(210, 510), Shows(kGreen));
    EXPECT_THAT(Pixel(210, 390), Shows(kBlack));
    EXPECT_THAT(Pixel(90, 510), Shows(kBlack));
    // The patch spans 750 to 1050 and the window ends at 900.
    EXPECT_THAT(Pixel(150, 885), Shows(kWhite));
    EXPECT_THAT(Pixel(150, 915), Shows(kBlack));
    // One for each run of quads that needs the same program: rounded, filled, and a plain square.
    EXPECT_EQ(snapshot.Stats().drawCalls, 3);
}

TEST_F(RendererTest, QuadsOfEveryKindBlendInTheirOrder) {
    Node& canvas = PixelCanvas();
    const auto flag = [] { return Model().AddGlowing(Box(1, 1, 1), kBlue); };
    // Each half covers the one before it, and a plain square, one with an outline and one with corners each
    // come out as they should.
    kit::Patch(canvas, Square(0, 0), kRed, 0);
    kit::Picture(canvas, Square(0, 0), Sprite::Picture("flag", flag, {.yaw = 0, .pitch = 0}),
                 kWhite.WithAlpha(0.5f));
    kit::Patch(canvas, Square(0, 0), kGreen.WithAlpha(0.5f), 0);
    kit::Picture(canvas, Square(100, 0), Rounded{0, kRed, 10, kBlue});
    kit::Picture(canvas, Square(200, 0), Rounded{50, kRed});
    Draw();

    // Red, then half blue gives (0.5, 0, 0.5), then half green gives (0.25, 0.5, 0.25). Any other
    // order of the three ends in another colour.
    EXPECT_THAT(Pixel(50, 50), Shows(Color{0.25f, 0.5f, 0.25f}));
    EXPECT_THAT(Pixel(150, 50), Shows(kRed));
    EXPECT_THAT(Pixel(150, 3), Shows(kBlue));
    EXPECT_THAT(Pixel(250, 50), Shows(kRed));
    // A radius of 50 makes the square a disc, which leaves its corners empty.
    EXPECT_THAT(Pixel(203, 3), Shows(kBlack));
}

TEST_F(RendererTest, AScreenWithNoWorldShowsItsInterfaceBlendedOverTheBackground) {
    // With the camera's node off there is no world to draw, and the background must come from the
    // lighting settings.
    camera.GetNode().SetActive(false);
    Lighting::Get().background = kGreen;
    Node& canvas = PixelCanvas();
    kit::Patch(canvas, Square(0, 0), kRed, 0);
    kit::Patch(canvas, Square(100, 0), kRed.WithAlpha(0.5f), 0);
    Draw();

    EXPECT_THAT(Pixel(50, 50), Shows(kRed));
    EXPECT_THAT(Pixel(150, 50), Shows(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(Pixel(250, 50), Shows(kGreen));
    EXPECT_EQ(snapshot.Stats().drawCalls, 1);
}

TEST_F(RendererTest, AHoleShowsWhatIsBehindAScrim) {
    kit::Patch(PixelCanvas(), kit::Fill(), kRed, 0).hole = Image::Hole{{0.25f, 0.75f}, {0.2f, 0.1f}, 0.01f};
    Draw();
    // A quarter across and three quarters up a screen of 540 by 960. The next point is its mirror
    // image, so a hole measured from the top would fail both checks.
    EXPECT_THAT(Pixel(135, 720), Shows(kBlack));
    EXPECT_THAT(Pixel(135, 240), Shows(kRed));
}

TEST_F(RendererTest, PicturesAndLettersAreTheRightWayRound) {
    Node& canvas = PixelCanvas();
    const auto flag = [] {
        return Model().AddGlowing(Box(1, 1, 1).At(-1, 1, 0), kRed).AddGlowing(Box(1, 1, 1), kBlue);
    };
    kit::Picture(canvas, Square(0, 0), Sprite::Picture("flag", flag, {.yaw = 0, .pitch = 0}));
    TextStyle style = kit::Plain(80);
    style.color = kWhite;
    kit::Label(canvas, Square(100, 0), "L", style);
    Draw();

    // The red box is up and to the left of the blue one. With the empty upper right corner, the
    // three points tell a picture mirrored either way from a correct one.
    EXPECT_THAT(Pixel(25, 75), Shows(kRed));
    EXPECT_THAT(Pixel(75, 25), Shows(kBlue));
    EXPECT_THAT(Pixel(75, 75), Shows(kBlack));
    // The stem of the L, then its foot, then the gap above the foot, which would be filled if the
    // letter were flipped.
    EXPECT_THAT(Pixel(138, 70), Shows(kWhite));
    EXPECT_THAT(Pixel(162, 26), Shows(kWhite));
    EXPECT_THAT(Pixel(162, 70), Shows(kBlack));
}

TEST_F(RendererTest, AMissingIconIsReportedOnceAndSpoilsNoOther) {
    const LogCapture warnings(Log::Level::Warning);
    Node& canvas = PixelCanvas();
    kit::Icon(canvas, Square(0, 0), "unicorn");
    kit::Icon(canvas, Square(100, 0), "coin");
    Draw();
    // The second frame asks for the missing icon again, and the log must still hold one line.
    Draw();

    EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("unicorn")));
    EXPECT_THAT(Pixel(50, 50), Shows(kBlack));
    // The coin is far more red than blue, which is enough to tell that it was drawn.
    EXPECT_GT(Pixel(150, 50).r, Pixel(150, 50).b + 0.3f);
}

TEST(Snapshot, FollowsANewAppAndANewSize) {
    // Outlives both stages, so it has to take up a new app and a new screen size on the second
    // round.
    Snapshot snapshot;
    for (const auto& [color, size] : {std::pair(kRed, 64), {kGreen, 128}}) {
        Stage stage;
        Screen::Get().Resize(Vec2(size));
        stage.Put(Tile(40, 40), {0, 0, 0}, color, true);
        const std::vector<std::uint8_t> pixels = snapshot.Take();
        ASSERT_EQ(std::ssize(pixels), 4 * size * size);
        // The tile fills the view, so the first pixel will do. The extra parentheses keep the
        // macro from splitting the braces at their commas.
        EXPECT_THAT((Color{pixels[0] / 255.0f, pixels[1] / 255.0f, pixels[2] / 255.0f}), Shows(color));
    }
}

}  // namespace
}  // namespace fairgrove
