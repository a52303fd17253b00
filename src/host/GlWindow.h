#pragma once

#include <SDL.h>
#include <memory>

#include "engine/core/Math.h"

namespace fairgrove {

/// An SDL window with a current GLES 3.0 context.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws std::runtime_error with one sentence for the player.
    explicit GlWindow(Kind kind);

    Vec2 PixelSize() const;
    /// A position from one of SDL's mouse events as a screen point.
    Vec2 ToScreenPoint(int x, int y) const;
    void Present() { SDL_GL_SwapWindow(window.get()); }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video() { SDL_Quit(); }
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace fairgrove
