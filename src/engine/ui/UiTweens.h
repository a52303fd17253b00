/*
 * Builds tweens for an image's fill amount, a group's alpha and a rectangle's anchored position.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace fairgrove::tween {

inline Tween Fill(Image& image, float to, float seconds) {
    return Value(image, image.fillAmount, to, seconds);
}
inline Tween Fade(CanvasGroup& group, float to, float seconds) {
    return Value(group, group.alpha, to, seconds);
}

/// Its target is the rectangle's node, as for the other moves.
inline Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    // Both callbacks share this start position: one records it, the other mixes from it. The
    // shared pointer keeps it alive as long as they are.
    auto from = std::make_shared<Vec2>();
    return Progress(
        rect.GetNode(), seconds,
        [&rect, from, to](float t) { rect.anchoredPosition = glm::mix(*from, to, t); },
        [&rect, from] { *from = rect.anchoredPosition; });
}

}  // namespace fairgrove::tween
