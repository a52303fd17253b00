#pragma once

#include <optional>

#include "host/gl/UiPass.h"
#include "host/gl/WorldPass.h"

namespace fairgrove {

/// Draws the running App with the current GLES 3.0 context.
class Renderer {
public:
    /// Draws a frame of the Screen's size, and returns the target that holds it until the next.
    const RenderTarget& Draw();
    const RenderStats& Stats() const { return stats; }

private:
    RenderStats stats;
    DrawList list;
    WorldPass world{stats};
    UiPass ui{world, stats};
    std::optional<RenderTarget> multisampled, frame;
};

}  // namespace fairgrove
