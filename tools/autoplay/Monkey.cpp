/*
 * Draws a number for each prank and turns it into touches, a pause, a window size, advert settings
 * or a jump of the wall clock. Touches are queued on the shared Input and take effect as Drag
 * steps the session, so whatever Session::Step throws passes out of Act. The window size and
 * advert settings are global and outlast the prank, which is why TidyUp exists.
 */
#include "autoplay/Monkey.h"

#include "engine/core/Input.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/local/LocalAds.h"

namespace fairgrove {

void Monkey::Act() {
    constexpr float kTwoDays = 2 * 24 * 3600;
    const Vec2 here = AnyPixel(), there = AnyPixel();
    // The gaps between the thresholds are the odds: a roll of 60 to 87 taps a button, 88 to 90
    // pauses, and 97 or more moves the clock by up to two days either way.
    const int roll = random.Int(0, 100);
    if (roll < 45) return Drag(here, there, random.Int(1, 60));
    if (roll < 60) return Drag(here, here, 1);
    if (roll < 88) return TapAButton();
    if (roll < 91) return Pause();
    if (roll < 94) return Resize();
    if (roll < 97) return UpsetAdverts();
    WallClock::Simulate(WallClock::Now() + random.Range(-kTwoDays, kTwoDays));
}

void Monkey::TidyUp() {
    Screen::Get().Resize(Screen().size);
    Session::Ads().latency = 0;
    Session::Ads().fills = Session::Ads().opens = true;
}

Vec2 Monkey::AnyPixel() { return Screen::Get().size * Vec2{random.Value(), random.Value()}; }

void Monkey::Drag(Vec2 from, Vec2 to, int frames) {
    // Down and Move are queued before the first step and the release gets a step of its own, so a
    // tap with `frames` at 1 takes two frames.
    Input::Get().touches.push_back({Touch::Phase::Down, from});
    Input::Get().touches.push_back({Touch::Phase::Move, to});
    while (frames-- > 0) session.Step();
    Input::Get().touches.push_back({random.Int(0, 10) == 0 ? Touch::Phase::Cancel : Touch::Phase::Up, to});
    session.Step();
}

void Monkey::TapAButton() {
    const std::vector<Button*> buttons = FindAll<Button>();
    if (buttons.empty()) return;
    const Vec2 pixel = ScreenPointOf(buttons[random.Int(0, static_cast<int>(buttons.size()))]->GetNode());
    Drag(pixel, pixel, 1);
}

void Monkey::Pause() {
    App::Current().SetFocused(false);
    App::Current().SetPaused(true);
    WallClock::Simulate(WallClock::Now() + random.Range(0, 600));
    App::Current().SetPaused(false);
    App::Current().SetFocused(true);
}

void Monkey::Resize() {
    Screen::Get().Resize(glm::round(Vec2{random.Range(200, 1400), random.Range(200, 1400)}));
}

void Monkey::UpsetAdverts() {
    LocalAds& ads = Session::Ads();
    ads.latency = random.Range(0, 3);
    ads.fills = random.Int(0, 3) > 0;
    ads.opens = random.Int(0, 3) > 0;
}

}  // namespace fairgrove
