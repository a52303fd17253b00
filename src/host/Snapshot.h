#pragma once

#include <filesystem>

#include "host/GlWindow.h"
#include "host/gl/Renderer.h"

namespace fairgrove {

/// Draws the running App with the real renderer but without a window, for tools and tests.
/// Throws std::runtime_error when the machine has no GLES 3.
class Snapshot {
public:
    /// What the screen would show now, at the Screen's size: RGBA, the bottom row first.
    std::vector<std::uint8_t> Take() { return renderer.Draw().ReadPixels(); }
    /// Writes that as a PNG.
    void Save(const std::filesystem::path& file);

    const RenderStats& Stats() const { return renderer.Stats(); }

private:
    GlWindow window{GlWindow::Kind::Offscreen};
    Renderer renderer;
};

}  // namespace fairgrove
