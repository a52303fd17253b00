/*
 * Turns SDL's mouse, wheel and finger events into the engine's pointer, touch list and wheel
 * total, and samples the held keys as a direction. Touches are appended and wheel turns added up,
 * so several events between two reads of Input still count.
 */
#include "host/SdlInput.h"

#include "engine/core/Input.h"

namespace fairgrove {

void FeedPointer(const SDL_Event& event, const GlWindow& window) {
    Input& input = Input::Get();
    const auto mouse = [&](Touch::Phase phase, int x, int y) {
        input.pointer = window.ToScreenPoint(x, y);
        input.touches.push_back({phase, input.pointer});
    };
    const auto finger = [&](Touch::Phase phase) {
        // SDL gives a finger as fractions of the window from the top left, so y is flipped: (0.25,
        // 0.25) in an 800 by 600 window becomes (200, 450).
        const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * window.PixelSize();
        // The mask keeps 24 bits of SDL's wider id, so it fits an int, and the result is at least
        // 1.
        input.touches.push_back({phase, position, 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? Touch::Phase::Down : Touch::Phase::Up,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return mouse(Touch::Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: input.wheel += event.wheel.preciseY; return;
        case SDL_FINGERDOWN: return finger(Touch::Phase::Down);
        case SDL_FINGERMOTION: return finger(Touch::Phase::Move);
        case SDL_FINGERUP: return finger(Touch::Phase::Up);
    }
}

Vec2 ReadKeys() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto held = [keys](SDL_Scancode arrow, SDL_Scancode letter) {
        return keys[arrow] || keys[letter] ? 1 : 0;
    };
    // Opposite keys cancel out, while right and up together give (1, 1), which is longer than 1.
    return {held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
            held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S)};
}

}  // namespace fairgrove
