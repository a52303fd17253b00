#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "host/gl/GlObject.h"

namespace fairgrove {

/// Colour and depth to draw into.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);

    void Bind() const;
    /// Resolves the samples into another framebuffer of the same size, and leaves that one bound.
    void CopyTo(GLuint destination) const;
    /// RGBA, the bottom row first. Not for a multisampled target.
    std::vector<std::uint8_t> ReadPixels() const;

    const glm::ivec2 size;
    const GlFramebuffer framebuffer;

private:
    GlRenderbuffer color, depth;
};

}  // namespace fairgrove
