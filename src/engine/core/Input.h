#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace fairgrove {

/// The display. Screen points are pixels from the bottom-left corner.
struct Screen {
    static Screen& Get();

    /// Also makes the whole of it safe.
    void Resize(Vec2 pixels) {
        size = pixels;
        safeArea = {{0, 0}, pixels};
    }

    Vec2 size{540, 960};
    Rect safeArea{{0, 0}, size};  ///< What no notch or system bar covers.
    int targetFrameRate = 60;
};

/// One thing that a finger did. The mouse is finger 0.
struct Touch {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    Vec2 position{0};
    int finger = 0;
};

/// What the host, or a test, has fed in since the last frame. Touches and the wheel are used up by the frame.
struct Input {
    static Input& Get();

    std::vector<Touch> touches;
    float wheel = 0;  ///< Notches, positive away from the user.
    Vec2 pointer{0};  ///< Where the wheel turned.
    Vec2 keys{0};     ///< The arrow keys and WASD as a stick, each axis -1, 0 or 1.
};

}  // namespace fairgrove
