#include "host/gl/UiPass.h"

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/ui/Font.h"

namespace fairgrove {

UiPass::UiPass(WorldPass& world, RenderStats& stats)
    : stats(stats),
      program("ui", fmt::format("#define SPRITE_SIZE {}.0\n#define FIELD_PER_UV {:f}\n", SpriteAtlas::kSize,
                                Font::kAtlasSize / (2.0 * Font::kSpread))),
      sprites(world) {
    glBindTexture(GL_TEXTURE_2D, font);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasSize, Font::kAtlasSize);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < sizeof(GpuQuad) / sizeof(Vec4); ++i)
        SetAttribute(i, 4, GL_FLOAT, sizeof(GpuQuad), i * sizeof(Vec4), 1);
    program.Use();
    program.Set("sprites", 1);
    program.Set("font", 2);
}

void UiPass::Prepare(const UiDrawList& list) {
    for (const auto* layer : {&list.world, &list.worldOverlay, &list.screen}) {
        for (const UiQuad& quad : *layer) {
            if (quad.kind == UiQuad::Kind::Sprite) sprites.LayerOf(*quad.sprite);
        }
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, sprites.texture);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, font);
    if (std::exchange(fontVersion, Font::Get().AtlasVersion()) != Font::Get().AtlasVersion()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, Font::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                        Font::Get().AtlasPixels().data());
    }
    glActiveTexture(GL_TEXTURE0);
}

UiPass::GpuQuad UiPass::Pack(const UiQuad& quad) {
    const Vec2 screen = Screen::Get().size;
    const Rect clip = quad.clip.value_or(Rect{Vec2(0), screen});
    GpuQuad gpu{{quad.origin, static_cast<float>(quad.kind)},
                {quad.right, quad.size.x},
                {quad.up, quad.size.y},
                quad.color,
                quad.outlineColor,
                {quad.radius, quad.outline, static_cast<float>(quad.fill), quad.fillAmount},
                {quad.glyph.min, quad.glyph.max},
                {clip.min, clip.max}};
    if (quad.kind == UiQuad::Kind::Sprite) gpu.source.x = sprites.LayerOf(*quad.sprite);
    if (quad.hole) {
        gpu.source = {quad.hole->center * screen, quad.hole->size * screen * 0.5f};
        gpu.shape.w = quad.hole->edgeFade * std::min(screen.x, screen.y);
    }
    return gpu;
}

void UiPass::Draw(std::span<const UiQuad> quads, const Mat4& viewProjection) {
    if (quads.empty()) return;
    packed.clear();
    for (const UiQuad& quad : quads) packed.push_back(Pack(quad));

    program.Use();
    program.Set("viewProjection", viewProjection);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<int>(packed.size()));
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<int>(packed.size());
}

}  // namespace fairgrove
