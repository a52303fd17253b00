/*
 * Opens the SDL window with its OpenGL ES context and converts window positions to pixels. SDL is
 * started by the `video` member, which is declared first and so is destroyed last, after the
 * context and the window. If a later stage throws, the members already built are cleaned up in the
 * same order.
 */
#include "host/GlWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace fairgrove {
namespace {

constexpr glm::ivec2 kStartSize{540, 960};

/// SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnNoDisplay() {
    // Needs a started video system, since the driver's name is null before that; the `||` in
    // Video's constructor sees to it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The start size, made smaller on a display that has no room for it.
glm::ivec2 SizeThatFits() {
    constexpr int kTitleBar = 40;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kStartSize;
    // Multiplies before dividing, to keep the proportions in whole numbers: a usable height of 760
    // leaves 720, and the width becomes 540 * 720 / 960 = 405.
    return kStartSize * std::min(kStartSize.y, room.h - kTitleBar) / kStartSize.y;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay()) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error("Fairgrove needs a display, and this machine has none that it can open.");
    }
}

GlWindow::GlWindow(Kind kind) : video(kind) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const glm::ivec2 size = kind == Kind::OnScreen ? SizeThatFits() : kStartSize;
    window.reset(SDL_CreateWindow("Fairgrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        throw std::runtime_error(
            "Fairgrove needs OpenGL ES 3.0, which this machine's graphics driver lacks.");
    SDL_SetWindowMinimumSize(window.get(), 240, 320);
    SDL_GL_SetSwapInterval(1);
}

Vec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 by 1, so that dividing by the size stays defined.
    return glm::max(size, 1);
}

Vec2 GlWindow::ToScreenPoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // SDL counts y from the top, screen points from the bottom. In a 540 by 960 window with twice
    // as many pixels each way, (270, 240) becomes (540, 1440).
    return Vec2(x, size.y - y) / Vec2(size) * PixelSize();
}

}  // namespace fairgrove
