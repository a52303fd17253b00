/*
 * Walks a node tree depth first and appends quads for images, glyphs and particles, parents before
 * children and so back to front. Each level works on its own copy of the painter, so transform,
 * tint and clip pass down to children but not across to siblings, while all copies append to the
 * same list. A node that is inactive, has no rectangle or has faded to zero alpha ends the walk
 * for its whole subtree.
 */
#include "engine/ui/UiPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/tween/Ease.h"
#include "engine/ui/Control.h"
#include "engine/ui/Font.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/Text.h"

namespace fairgrove {
namespace {

constexpr Color kDimmed{0.66f, 0.66f, 0.72f};

Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

// A share of the free width goes to the left of the line: in a rectangle 100 wide, a line of 60 is
// moved by 0 for Left, 40 for Right and 20 otherwise.
float LineStart(TextStyle::Align align, const Rect& rect, float width) {
    const float share = align == TextStyle::Align::Left ? 0 : align == TextStyle::Align::Right ? 1 : 0.5f;
    return rect.min.x + (rect.Size().x - width) * share;
}

}  // namespace

void UiPainter::Paint(const Node& node, const Mat4& parentTransform) const {
    const auto* rect = node.IsActive() ? node.Get<RectTransform>() : nullptr;
    if (!rect || node.LocalScale().x == 0) return;
    UiPainter inner = *this;
    inner.Enter(node, parentTransform);
    if (inner.tint.a <= 0) return;

    const Rect local = rect->LocalRect();
    if (const auto* image = node.Get<Image>(); image && image->IsEnabled()) inner.PaintImage(*image, local);
    if (const auto* text = node.Get<Text>(); text && text->IsEnabled()) inner.PaintText(*text, local);
    if (const auto* emitter = node.Get<ParticleImage>()) inner.PaintParticles(*emitter);
    // The clip is set only after the node's own content is added, so it applies to the children
    // alone.
    if (rect->clipsChildren)
        inner.clip = Rect{inner.transform * Vec4(local.min, 0, 1), inner.transform * Vec4(local.max, 0, 1)};
    for (const Node* child : node.Children()) inner.Paint(*child, inner.transform);
}

void UiPainter::Enter(const Node& node, const Mat4& parentTransform) {
    Vec3 scale = node.LocalScale();
    if (const auto* group = node.Get<CanvasGroup>()) tint.a *= group->alpha;
    if (const auto* control = node.Get<Control>()) {
        scale *= control->DrawnScale();
        // The dimming lands in the inherited tint, so it also reaches the labels and icons below
        // the control.
        if (!control->interactable) tint = tint * kDimmed;
    }
    transform = glm::scale(
        glm::translate(parentTransform, node.LocalPosition()) * glm::mat4_cast(node.LocalRotation()), scale);
}

// Columns 0 and 1 of the transform are the local x and y axes, so scaling them by the size gives
// the quad's edges. The returned reference holds only until the next quad is added, which may move
// the list's storage.
UiQuad& UiPainter::AddQuad(UiQuad::Kind kind, const Rect& rect, Color color) const {
    const Vec2 size = rect.Size();
    return quads.emplace_back(UiQuad{.kind = kind,
                                     .origin = transform * Vec4(rect.min, 0, 1),
                                     .right = transform[0] * size.x,
                                     .up = transform[1] * size.y,
                                     .size = size,
                                     .color = color * tint,
                                     .clip = clip});
}

void UiPainter::PaintImage(const Image& image, Rect rect) const {
    const auto& shape = image.sprite.shape;
    const float amount = image.fill == Image::Fill::None ? 1 : Clamp01(image.fillAmount);
    if (!image.sprite || amount == 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;

    const float shorterSide = std::min(rect.Size().x, rect.Size().y);
    const bool shrinks = shape && image.fill == Image::Fill::Horizontal;
    // A shape filled horizontally is shortened rather than cut, so its far end keeps its rounding.
    // At 100 by 20 and half full, the width is mix(12, 100, 0.5) = 56.
    if (shrinks) rect.max.x = rect.min.x + glm::mix(shorterSide * 0.6f, rect.Size().x, amount);
    if (!shape) rect = Centered(rect.Center(), Vec2(shorterSide));

    UiQuad& quad = AddQuad(shape ? UiQuad::Kind::Rounded : UiQuad::Kind::Sprite, rect, image.color);
    quad.fill = shrinks || amount == 1 ? Image::Fill::None : image.fill;
    quad.fillAmount = amount;
    quad.hole = image.hole;
    quad.sprite = &image.sprite;
    if (!shape) return;
    quad.radius = std::min({shape->radius, quad.size.x / 2, quad.size.y / 2});
    quad.outline = shape->outline;
    // The outline takes its colour first, while `quad.color` does not yet include the shape's
    // fill.
    quad.outlineColor = quad.color * shape->outlineColor;
    quad.color = quad.color * shape->fill;
}

void UiPainter::PaintText(const Text& text, const Rect& rect) const {
    const TextStyle& style = text.style;
    const Text::Fitted fitted = text.FitInto(rect.Size());
    // Subtracting 1.0f makes the count a float, so an empty text gives -1 and not a huge unsigned
    // number.
    const float em = fitted.size,
                blockHeight = Font::kCapHeight + Text::kLineHeight * (fitted.lines.size() - 1.0f);

    const auto paintGlyphs = [&](Color color, float outline) {
        // The block is centred by its capitals: a single line has its baseline half a cap height
        // below the middle.
        float baseline = rect.Center().y + (blockHeight / 2 - Font::kCapHeight) * em;
        for (const Text::Line& line : fitted.lines) {
            Vec2 pen(LineStart(style.align, rect, (line.width + 2 * style.outline) * em) + style.outline * em,
                     baseline);
            for (const char32_t letter : line.letters) {
                const Font::Glyph& glyph = Font::Get().GlyphOf(letter);
                UiQuad& quad =
                    AddQuad(UiQuad::Kind::Glyph, {pen + glyph.box.min * em, pen + glyph.box.max * em}, color);
                quad.glyph = glyph.uv;
                quad.outline = outline * Font::kPixelsPerEm / (2 * Font::kSpread);
                pen.x += Font::Get().Advance(letter) * em;
            }
            baseline -= Text::kLineHeight * em;
        }
    };
    // Every outline goes under every letter, or it would cut into its neighbour.
    if (style.outline > 0)
        paintGlyphs(style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a), style.outline);
    paintGlyphs(style.color, 0);
}

void UiPainter::PaintParticles(const ParticleImage& emitter) const {
    if (emitter.particles.empty() || !emitter.attractorTarget) return;
    const auto localPoint = [&emitter](Vec2 pixel) {
        return Vec2(emitter.GetNode().InverseTransformPoint({pixel, 0}));
    };
    const Vec2 source = localPoint(emitter.SourcePoint());
    const Vec2 target = localPoint(ScreenPointOf(*emitter.attractorTarget));
    for (const auto& particle : emitter.particles) {
        const float t = particle.progress;
        // The motions overlap: the input for growth reaches 1 at t = 1/6 and that for scattering
        // at t = 0.4, while the flight to the target runs from t = 0.25 to 1. The last factor of
        // the size falls to 0.75 on arrival.
        const Vec2 scattered = source + particle.spread * emitter.scatter * Eased(Ease::OutCubic, t * 2.5f);
        const Vec2 at = glm::mix(scattered, target, Eased(Ease::InQuad, (t - 0.25f) / 0.75f));
        const float size = emitter.size * Eased(Ease::OutBack, t * 6) * (1 - 0.25f * t);
        AddQuad(UiQuad::Kind::Sprite, Centered(at, Vec2(size)), emitter.color).sprite = &emitter.sprite;
    }
}

}  // namespace fairgrove
