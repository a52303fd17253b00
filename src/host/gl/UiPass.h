#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "host/gl/SpriteAtlas.h"

namespace fairgrove {

/// Draws the quads of the interface, a draw call for each run of quads that one program draws.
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

    /// Which of the programs draws a quad: its kind, and whether it has a fill and a hole.
    struct Variant {
        enum class Kind {
            Plain,
            Rounded,
            Sprite,
            Glyph,
            Any
        } kind;  ///< Plain: Rounded without corners or outline. Any: each quad as its own kind says.
        bool filled, holed;

        bool operator==(const Variant&) const = default;
        // Not a defaulted <=>, which this clang-tidy reads as a comparison with a literal zero.
        bool operator<(const Variant& other) const {
            return std::tie(kind, filled, holed) < std::tie(other.kind, other.filled, other.holed);
        }
    };
    /// Below this many pixels a quad costs more as a call of its own than it saves in a program of its own.
    static constexpr float kSmallQuadPixels = 24000;

    /// What a quad covers on the screen. One that reaches behind the camera counts as covering nothing.
    struct Footprint {
        float pixels = 0;
        bool clippedAway = false;  ///< Wholly outside its clipping rectangle.
    };

    GpuQuad Pack(const UiQuad& quad);
    static Footprint FootprintOf(const GpuQuad& quad, const Mat4& viewProjection);
    static Variant VariantOf(const GpuQuad& quad, float pixels);
    const Program& ProgramFor(Variant variant);
    void DrawRun(const Program& program, const Mat4& viewProjection, std::size_t first, std::size_t count);

    RenderStats& stats;
    std::map<Variant, Program> programs;
    SpriteAtlas sprites;
    GlTexture font;
    int fontVersion = -1;
    GlVertexArray layout;
    GlBuffer buffer;
    std::vector<GpuQuad> packed;
    std::vector<Variant> variants;  ///< Of each packed quad.
};

}  // namespace fairgrove
