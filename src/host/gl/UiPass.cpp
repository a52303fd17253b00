#include "host/gl/UiPass.h"

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/ui/Font.h"

namespace fairgrove {

UiPass::UiPass(WorldPass& world, RenderStats& stats) : stats(stats), sprites(world) {
    glBindTexture(GL_TEXTURE_2D, font);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasSize, Font::kAtlasSize);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < sizeof(GpuQuad) / sizeof(Vec4); ++i)
        SetAttribute(i, 4, GL_FLOAT, sizeof(GpuQuad), i * sizeof(Vec4), 1);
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

UiPass::Variant UiPass::VariantOf(const GpuQuad& quad) {
    // As ui.frag tells them apart.
    const bool filled = quad.shape.z > 0.5f;
    switch (static_cast<UiQuad::Kind>(quad.originAndKind.w)) {
        case UiQuad::Kind::Rounded: {
            const bool holed = quad.source.z > 0;
            const bool plain = quad.shape.x <= 0 && quad.shape.y <= 0 && !holed;
            return {plain ? Variant::Kind::Plain : Variant::Kind::Rounded, filled, holed};
        }
        case UiQuad::Kind::Sprite: return {Variant::Kind::Sprite, filled, false};
        case UiQuad::Kind::Glyph: return {Variant::Kind::Glyph, filled, false};
    }
    return {};
}

const Program& UiPass::ProgramFor(Variant variant) {
    constexpr const char* kKinds[] = {"PLAIN", "ROUNDED", "SPRITE", "GLYPH"};
    const auto [entry, isNew] = programs.try_emplace(
        variant, "ui",
        fmt::format("#define SPRITE_SIZE {}.0\n#define FIELD_PER_UV {:f}\n#define {}\n{}{}",
                    SpriteAtlas::kSize, Font::kAtlasSize / (2.0 * Font::kSpread),
                    kKinds[static_cast<int>(variant.kind)], variant.filled ? "#define FILLED\n" : "",
                    variant.holed ? "#define HOLE\n" : ""));
    if (isNew) {
        entry->second.Use();
        entry->second.Set("sprites", 1);
        entry->second.Set("font", 2);
    }
    return entry->second;
}

void UiPass::Draw(std::span<const UiQuad> quads, const Mat4& viewProjection) {
    if (quads.empty()) return;
    packed.clear();
    for (const UiQuad& quad : quads) packed.push_back(Pack(quad));

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STREAM_DRAW);
    // In order, since each is blended over those before it.
    for (std::size_t first = 0; first < packed.size();) {
        const Variant variant = VariantOf(packed[first]);
        std::size_t last = first + 1;
        while (last < packed.size() && VariantOf(packed[last]) == variant) ++last;
        DrawRun(ProgramFor(variant), viewProjection, first, last - first);
        first = last;
    }
}

void UiPass::DrawRun(const Program& program, const Mat4& viewProjection, std::size_t first,
                     std::size_t count) {
    program.Use();
    program.Set("viewProjection", viewProjection);
    for (GLuint i = 0; i < sizeof(GpuQuad) / sizeof(Vec4); ++i)
        SetAttribute(i, 4, GL_FLOAT, sizeof(GpuQuad), (first * sizeof(GpuQuad)) + (i * sizeof(Vec4)), 1);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<int>(count));
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<int>(count);
}

}  // namespace fairgrove
