/*
 * Hands made-up SDL mouse and finger events to FeedPointer and checks the touches that reach
 * Input.
 */
#include "host/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

TEST(SdlInput, TheLeftButtonAndFingersArriveAsSeparateTouchesFromTheBottomLeft) {
    const App app;
    const GlWindow window(GlWindow::Kind::Offscreen);
    const auto press = [&window](Uint8 button) {
        FeedPointer(
            {.button =
                 {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = 135, .y = 240}},
            window);
    };
    // Must leave no touch behind, or there would be three below.
    press(SDL_BUTTON_RIGHT);
    press(SDL_BUTTON_LEFT);
    // Fingers come as fractions of the window and the mouse in pixels, both from the top. On 540
    // by 960 each gives (135, 240), which is 720 from the bottom.
    FeedPointer({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25f, .y = 0.25f}}, window);

    const std::vector<Touch>& touches = Input::Get().touches;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NE(touches[0].finger, touches[1].finger);
    for (const Touch& touch : touches) {
        EXPECT_EQ(touch.phase, Touch::Phase::Down);
        EXPECT_EQ(touch.position, Vec2(135, 720));
    }
}

}  // namespace
}  // namespace fairgrove
