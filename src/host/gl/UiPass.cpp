/*
 * Draws the interface as instanced quads, each packed into a row of vec4s that all four corners
 * share. Prepare must come before Draw in a frame: it makes missing sprites, which may render
 * elsewhere, and leaves the sprites on texture unit 1 and the font on unit 2. Draw packs the
 * quads, drops those outside their clip, picks a shader variant for each and issues one call for
 * each run of neighbours with the same variant. Programs are built when a variant first turns up
 * and then kept.
 */
#include "host/gl/UiPass.h"

#include <cmath>
#include <optional>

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
            // Called only for its side effect, so that Pack later finds the layer ready and does
            // not disturb the framebuffer in the middle of a frame.
            if (quad.kind == UiQuad::Kind::Sprite) sprites.LayerOf(*quad.sprite);
        }
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, sprites.texture);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, font);
    // Stores the current version while comparing the previous one, so the whole atlas is uploaded
    // only after a change.
    if (std::exchange(fontVersion, Font::Get().AtlasVersion()) != Font::Get().AtlasVersion()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, Font::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                        Font::Get().AtlasPixels().data());
    }
    // Later binds that choose no unit then leave the two textures above in place.
    glActiveTexture(GL_TEXTURE0);
}

UiPass::GpuQuad UiPass::Pack(const UiQuad& quad) {
    const Vec2 screen = Screen::Get().size;
    // A quad without a clip gets the whole screen, which also lets FootprintOf drop it when it
    // lies outside.
    const Rect clip = quad.clip.value_or(Rect{Vec2(0), screen});
    GpuQuad gpu{{quad.origin, static_cast<float>(quad.kind)},
                {quad.right, quad.size.x},
                {quad.up, quad.size.y},
                quad.color,
                quad.outlineColor,
                {quad.radius, quad.outline, static_cast<float>(quad.fill), quad.fillAmount},
                {quad.glyph.min, quad.glyph.max},
                {clip.min, clip.max}};
    // The slot for the glyph's rectangle does double duty: it takes a sprite's layer in x or,
    // below, a hole's centre and half size.
    if (quad.kind == UiQuad::Kind::Sprite) gpu.source.x = sprites.LayerOf(*quad.sprite);
    if (quad.hole) {
        // A hole comes in fractions of the screen: a width of 0.5 on 800 pixels is stored as a
        // half width of 200.
        gpu.source = {quad.hole->center * screen, quad.hole->size * screen * 0.5f};
        // This replaces the fill amount with the fade's width in pixels, measured against the
        // shorter side.
        gpu.shape.w = quad.hole->edgeFade * std::min(screen.x, screen.y);
    }
    return gpu;
}

namespace {

/// Where a quad's corner falls, in the pixels of gl_FragCoord; none behind the camera.
std::optional<Vec2> OnScreen(Vec3 point, const Mat4& viewProjection) {
    const Vec4 clip = viewProjection * Vec4(point, 1);
    // Dividing by a negative w would mirror the point onto the screen, and zero has no result.
    if (clip.w <= 0) return std::nullopt;
    // A clip x of 1 with a w of 2 lands at 0.75 of the screen's width.
    return ((Vec2(clip) / clip.w * 0.5f) + 0.5f) * Screen::Get().size;
}

}  // namespace

UiPass::Footprint UiPass::FootprintOf(const GpuQuad& quad, const Mat4& viewProjection) {
    const Vec3 origin(quad.originAndKind), right(quad.rightAndWidth), up(quad.upAndHeight);
    const auto corner = OnScreen(origin, viewProjection), across = OnScreen(origin + right, viewProjection),
               along = OnScreen(origin + up, viewProjection),
               far = OnScreen(origin + right + up, viewProjection);
    if (!corner || !across || !along || !far) return {};
    const Vec2 low = glm::min(glm::min(*corner, *across), glm::min(*along, *far));
    const Vec2 high = glm::max(glm::max(*corner, *across), glm::max(*along, *far));
    const Vec2 clipLow(quad.clip.x, quad.clip.y), clipHigh(quad.clip.z, quad.clip.w);
    const Vec2 a = *across - *corner, b = *along - *corner;
    // The cross product of two sides is the area of their parallelogram: (30, 0) and (10, 20)
    // cover 600 pixels. In perspective this is an estimate. The clip test uses the bounding box,
    // so a turned quad may be kept though nothing of it shows.
    return {
        .pixels = std::abs((a.x * b.y) - (a.y * b.x)),
        .clippedAway = glm::any(glm::lessThan(high, clipLow)) || glm::any(glm::greaterThan(low, clipHigh))};
}

UiPass::Variant UiPass::VariantOf(const GpuQuad& quad, float pixels) {
    // Small quads share one variant whatever their kind, so a mixed row of them can still go in a
    // single run.
    if (pixels < kSmallQuadPixels) return {Variant::Kind::Any, false, false};
    // As ui.frag tells them apart.
    const bool filled = quad.shape.z > 0.5f;
    switch (static_cast<UiQuad::Kind>(quad.originAndKind.w)) {
        case UiQuad::Kind::Rounded: {
            const bool holed = quad.source.z > 0;
            // Plain means no corner radius, no outline and no hole.
            const bool plain = quad.shape.x <= 0 && quad.shape.y <= 0 && !holed;
            return {plain ? Variant::Kind::Plain : Variant::Kind::Rounded, filled, holed};
        }
        case UiQuad::Kind::Sprite: return {Variant::Kind::Sprite, filled, false};
        case UiQuad::Kind::Glyph: return {Variant::Kind::Glyph, filled, false};
    }
    return {};
}

const Program& UiPass::ProgramFor(Variant variant) {
    // Indexed by Variant::Kind, so the order must match that enum.
    constexpr const char* kKinds[] = {"PLAIN", "ROUNDED", "SPRITE", "GLYPH", "ANY"};
    // The program is compiled in place, and only if the variant is new. The ".0" and the f format
    // make float literals, since GLSL ES does not convert integers by itself.
    const auto [entry, isNew] = programs.try_emplace(
        variant, "ui",
        fmt::format("#define SPRITE_SIZE {}.0\n#define FIELD_PER_UV {:f}\n#define {}\n{}{}",
                    SpriteAtlas::kSize, Font::kAtlasSize / (2.0 * Font::kSpread),
                    kKinds[static_cast<int>(variant.kind)], variant.filled ? "#define FILLED\n" : "",
                    variant.holed ? "#define HOLE\n" : ""));
    if (isNew) {
        entry->second.Use();
        // A program keeps its sampler units, so setting them once is enough. They must match the
        // units in Prepare.
        entry->second.Set("sprites", 1);
        entry->second.Set("font", 2);
    }
    return entry->second;
}

void UiPass::Draw(std::span<const UiQuad> quads, const Mat4& viewProjection) {
    if (quads.empty()) return;
    packed.clear();
    variants.clear();
    for (const UiQuad& quad : quads) {
        const GpuQuad gpu = Pack(quad);
        const Footprint footprint = FootprintOf(gpu, viewProjection);
        if (footprint.clippedAway) continue;  // Scrolled out of its list, say.
        // Both lists grow together, so an index means the same quad in each.
        packed.push_back(gpu);
        variants.push_back(VariantOf(gpu, footprint.pixels));
    }
    if (packed.empty()) return;

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are premultiplied by alpha, hence the factor of one for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STREAM_DRAW);
    // In order, since each is blended over those before it.
    for (std::size_t first = 0; first < packed.size();) {
        const Variant variant = variants[first];
        // Variants A, A, B, A make three runs, of 2, 1 and 1 quads. The last A cannot join the
        // first two without being drawn before B.
        std::size_t last = first + 1;
        while (last < packed.size() && variants[last] == variant) ++last;
        DrawRun(ProgramFor(variant), viewProjection, first, last - first);
        first = last;
    }
}

void UiPass::DrawRun(const Program& program, const Mat4& viewProjection, std::size_t first,
                     std::size_t count) {
    program.Use();
    program.Set("viewProjection", viewProjection);
    // GLES 3.0 cannot start at a given instance, so the attributes are pointed at the run's first
    // quad instead. This relies on Draw having bound the layout and the buffer.
    for (GLuint i = 0; i < sizeof(GpuQuad) / sizeof(Vec4); ++i)
        SetAttribute(i, 4, GL_FLOAT, sizeof(GpuQuad), (first * sizeof(GpuQuad)) + (i * sizeof(Vec4)), 1);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<int>(count));
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<int>(count);
}

}  // namespace fairgrove
