#pragma once

#include <vector>

#include "engine/ui/UiDrawList.h"

namespace fairgrove {

class ParticleImage;
class Text;

/// Turns a laid-out tree of rectangles into quads. It is copied for each level, whose state it carries.
class UiPainter {
public:
    explicit UiPainter(std::vector<UiQuad>& quads) : quads(quads) {}

    void Paint(const Node& node, const Mat4& parentTransform) const;

private:
    void Enter(const Node& node, const Mat4& parentTransform);
    UiQuad& AddQuad(UiQuad::Kind kind, const Rect& rect, Color color) const;
    void PaintImage(const Image& image, Rect rect) const;
    void PaintText(const Text& text, const Rect& rect) const;
    void PaintParticles(const ParticleImage& emitter) const;

    std::vector<UiQuad>& quads;
    Mat4 transform{1};
    Color tint;
    std::optional<Rect> clip;
};

}  // namespace fairgrove
