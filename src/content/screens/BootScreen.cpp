#include "content/screens/BootScreen.h"

#include "content/screens/Kit.h"

namespace fairgrove {

using namespace kit;

namespace {

void AddLandscape(Node& screen) {
    Patch(screen, Fill(), palette::sky, 0);
    Patch(screen, At(kBottom, {-900, -2350}, {3200, 3000}), palette::grassDark);
    Patch(screen, At(kBottom, {1000, -2400}, {3400, 3000}), palette::grassLight);
    Patch(screen, {kBottomLeft, kBottomRight, kBottom, {0, 0}, {0, 380}}, palette::grass, 0);
}

void AddTitle(Node& screen) {
    Icon(screen, At(kCenter, {0, -20}, {720, 720}), "logo");
    TextStyle title = Outlined(180);
    title.color = palette::yellow;
    Label(screen, At(kCenter, {0, 560}, {980, 240}), "Fairgrove", title);
    Label(screen, At(kCenter, {0, 410}, {980, 70}), "Build the park of your dreams", Plain(48));
}

}  // namespace

Splash& AddBootScreen(Node& canvas) {
    Node& screen = Group(canvas, "Splash");
    AddLandscape(screen);
    AddTitle(screen);

    Node& gauge = Card(screen, At(kBottom, {0, 200}, {760, 96}), palette::cream, kPill).GetNode();
    auto& splash = screen.Add<Splash>();
    splash.fillImage = &Bar(gauge, Fill(16));
    splash.loadingText = &Label(gauge, Fill(), "0%", Outlined(46));
    return splash;
}

}  // namespace fairgrove
