#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "host/gl/SpriteAtlas.h"

namespace fairgrove {

/// Draws the quads of the interface, a layer to a draw call.
class UiPass {
public:
    UiPass(WorldPass& world, RenderStats& stats);

    /// Makes the sprites and glyphs that the frame needs. Call it before drawing begins.
    void Prepare(const UiDrawList& list);
    /// Into the bound framebuffer, with whatever depth test is set.
    void Draw(std::span<const UiQuad> quads, const Mat4& viewProjection);

private:
    /// The inputs of ui.vert, in order.
    struct GpuQuad {
        Vec4 originAndKind, rightAndWidth, upAndHeight;
        Color color, outlineColor;
        Vec4 shape, source, clip;
    };

    GpuQuad Pack(const UiQuad& quad);

    RenderStats& stats;
    Program program;
    SpriteAtlas sprites;
    GlTexture font;
    int fontVersion = -1;
    GlVertexArray layout;
    GlBuffer buffer;
    std::vector<GpuQuad> packed;
};

}  // namespace fairgrove
