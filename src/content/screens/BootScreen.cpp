/*
 * Paints the title picture and the loading bar shown while the game starts. Later pieces cover
 * earlier ones, so the order of calls is the order of depth: sky, bunting, fairground, title, then
 * the gauge. Most of it is scenery placed from the middle of the screen; the returned component
 * gets just the bar and its percentage label. The wheel and its gondolas turn by themselves
 * through rotators.
 */
#include "content/screens/BootScreen.h"

#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "game/foundation/hud/UIRotator.h"

namespace fairgrove {

using namespace kit;

namespace {

constexpr float kWidest = 3600;  ///< The scenery reaches the sides of a landscape screen.
constexpr float kWheelRadius = 300;
// Used for the wheel and for the gondolas' counter-turn. The two must stay equal, or the gondolas
// would slowly tip over.
constexpr float kWheelSpeed = 22;
constexpr int kGondolas = 8;

Place Around(Vec2 center, Vec2 size) { return At(kCenter, center, size); }

Color FunColor(int index) { return palette::fun[index % palette::fun.size()]; }

void AddBeam(Node& parent, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // The card is longer than the distance by one width, so each rounded end is centred on its
    // point. A spoke of 300 that is 24 wide becomes a card 324 long.
    Card(parent, Around((from + to) * 0.5f, {glm::length(along) + width, width}), color, kPill)
        .GetNode()
        .SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(along.y, along.x))));
}

void AddSky(Node& screen) {
    Patch(screen, Fill(), palette::water.Lighter(0.25f), 0);
    // The translucent layers add up towards the middle: under all three, white covers 1 - 0.8 *
    // 0.8 * 0.8, or about 49 percent.
    for (const float size : {2000, 1500, 1050})
        Patch(screen, Around({0, -60}, Vec2(size)), palette::white.WithAlpha(0.2f));
    // The third number is the cloud's size, not a depth.
    for (const Vec3 cloud : {Vec3(-450, 210, 300), Vec3(480, 90, 250), Vec3(-1150, 420, 380),
                             Vec3(1050, 360, 340), Vec3(1500, 60, 260), Vec3(-1520, 40, 240)})
        Icon(screen, Around(cloud, Vec2(cloud.z)), "cloud");
}

void AddBunting(Node& screen) {
    constexpr float kPitch = 90, kSwag = 540, kSag = 60;
    Node& line = Group(screen, "Bunting", At(kTop, {0, -40}, {0, 0}));
    for (int i = 0; i * kPitch < kWidest; ++i) {
        // The half step puts 40 flags from -1755 to 1755 and keeps them off the multiples of 540
        // where the line is tied up; there the sine is 0, and so would the tilt be.
        const float x = (i + 0.5f) * kPitch - kWidest / 2, phase = glm::radians(180 * x / kSwag);
        const float sag = std::abs(std::sin(phase));
        // Follows the slope of the line. The sag is steepest at 60 * pi / 540, about 0.35, which
        // is an angle of 19 degrees. The sign of the sine flips the tilt in every other swag,
        // because the sag uses the absolute value.
        const float tilt = -19 * std::cos(phase) * glm::sign(std::sin(phase));
        Picture(line, Around({x, -kSag * sag}, {112, 112}), Sprite::Icon("pennant"), FunColor(i))
            .GetNode()
            .SetLocalRotation(Euler(0, 0, tilt));
    }
}

void AddGondola(Node& wheel, Vec2 pin, Color color) {
    // The group has no size and sits on the pin, so the cabin hangs from that point and turns
    // about it.
    Node& gondola = Group(wheel, "Gondola", Around(pin, {0, 0}));
    // Turning against the wheel keeps it upright.
    auto& hinge = gondola.Add<UIRotator>();
    hinge.rotationSpeed = kWheelSpeed;
    hinge.rotateClockwise = false;
    Card(gondola, Around({0, -36}, {112, 108}), color, 38);
    Picture(gondola, Around({0, -22}, {72, 40}), Rounded{14, palette::cream, 5, palette::ink});
}

void AddFerrisWheel(Node& screen, Vec2 hub) {
    Node& wheel = Group(screen, "Wheel", Around(hub, {0, 0}));
    wheel.Add<UIRotator>().rotationSpeed = kWheelSpeed;
    // Pins go round in steps of 45 degrees from the top, where the first is at {0, 300}.
    const auto pin = [](int i) { return Vec2(Euler(0, 0, 360.0f * i / kGondolas) * kUp * kWheelRadius); };
    for (int i = 0; i < kGondolas; ++i) AddBeam(wheel, {0, 0}, pin(i), 24, palette::white);
    // The added 28 is the width of the dark band, so the middle of the outer rim falls on the
    // pins' radius of 300. The white ring is inset by 6 and is 16 wide, which leaves 6 of dark on
    // both sides of it.
    for (const float size : {2 * kWheelRadius + 28, kWheelRadius + 28}) {
        Picture(wheel, Sized(size, size), Rounded{kPill, palette::ink.WithAlpha(0), 28, palette::ink});
        Picture(wheel, Sized(size - 12, size - 12),
                Rounded{kPill, palette::white.WithAlpha(0), 16, palette::white});
    }
    // The legs and the hub belong to the screen and not to the wheel, so they stay still while it
    // turns.
    for (const float side : {-1, 1}) AddBeam(screen, hub, hub + Vec2(170 * side, -460), 44, palette::blue);
    for (int i = 0; i < kGondolas; ++i) AddGondola(wheel, pin(i), FunColor(i));
    Icon(Card(screen, Around(hub, {120, 120}), palette::red, kPill).GetNode(), Fill(18), "star");
}

void AddFairground(Node& screen) {
    for (const float x : {-1500, 1500, -380, 420})
        Patch(screen, Around({x, -1050}, {1700, 1600}), std::abs(x) > 1000 ? palette::pine : palette::leaf);
    AddFerrisWheel(screen, {0, -50});
    // Stretched over the lower half, then shortened by 480 and moved down by 240: the bottom edge
    // stays at the foot of the screen and the top edge lies 480 below the middle, whatever the
    // screen's height.
    Patch(screen, {{0, 0}, {1, 0.5f}, kCenter, {0, -240}, {0, -480}}, palette::grass, 0);
    Patch(screen, Around({0, -560}, {kWidest, 70}), palette::path, 0);
    Icon(screen, Around({-370, -400}, {300, 300}), "carousel");
    Icon(screen, Around({340, -420}, {250, 250}), "shop");
    Icon(screen, Around({-900, -390}, {330, 330}), "coaster");
    Icon(screen, Around({900, -390}, {330, 330}), "boat");
    // Placed by its bottom edge, so the balloon rocks about its lower end and not its middle.
    Rock(Icon(screen, {kCenter, kCenter, kBottom, {415, -335}, {170, 170}}, "balloon").GetNode(), 4);
}

void AddTitle(Node& screen) {
    TextStyle title = Outlined(190);
    title.color = palette::ink;
    // The dark copy is drawn first and 14 lower, so it shows as a shadow under the yellow one.
    Label(screen, Around({0, 546}, {1020, 240}), "Fairgrove", title);
    title.color = palette::yellow;
    Label(screen, Around({0, 560}, {1020, 240}), "Fairgrove", title);
    Label(screen, Around({0, 385}, {980, 70}), "Build the park of your dreams", Plain(48));
}

}  // namespace

Splash& AddBootScreen(Node& canvas) {
    Node& screen = Group(canvas, "Splash");
    AddSky(screen);
    AddBunting(screen);
    AddFairground(screen);
    AddTitle(screen);

    Node& gauge = Card(screen, Around({0, -705}, {760, 96}), palette::cream, kPill).GetNode();
    auto& splash = screen.Add<Splash>();
    splash.fillImage = &Bar(gauge, Fill(16), palette::orange);
    // Added after the bar, so that the fill does not cover the percentage.
    splash.loadingText = &Label(gauge, Fill(), "0%", Outlined(46));
    return splash;
}

}  // namespace fairgrove
