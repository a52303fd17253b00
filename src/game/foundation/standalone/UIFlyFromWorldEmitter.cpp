/*
 * Sends bursts of pooled icons across a canvas. A burst works out its start and end once, then
 * starts a separate `Fly` routine for each icon, and `Fly` returns the icon to the pool after it
 * lands. The pool grows when it runs out, so bursts can overlap.
 */
#include "game/foundation/standalone/UIFlyFromWorldEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace fairgrove {

void UIFlyFromWorldEmitter::OnCreate() {
    if (!targetCanvas) targetCanvas = GetNode().GetInParents<Canvas>();
    if (!targetCanvas) {
        Log::Error("[UIFlyFromWorldEmitter] No Canvas found/assigned.");
        return SetEnabled(false);
    }
    if (targetCanvas->mode != Canvas::Mode::Screen)
        Log::Warning(
            "[UIFlyFromWorldEmitter] Canvas is not Overlay; still works, but this script is tuned for "
            "Overlay.");
    for (int i = 0; uiItemTemplate && i < warmPool; ++i)
        _pool.push_back(&targetCanvas->GetNode().Build(uiItemTemplate));
}

Vec2 UIFlyFromWorldEmitter::CanvasPoint(const Node* preferred, const Node* fallback) const {
    // The preferred node wins if set. With neither node, or a point that cannot be mapped onto the
    // canvas, the result is (0, 0).
    const Node* node = preferred ? preferred : fallback;
    return node ? RectOf(*targetCanvas).ScreenToLocal(ScreenPointOf(*node)).value_or(Vec2(0)) : Vec2(0);
}

RectTransform* UIFlyFromWorldEmitter::TakeIcon() {
    if (_pool.empty()) _pool.push_back(&targetCanvas->GetNode().Build(uiItemTemplate));
    auto& icon = _pool.front()->GetOrAdd<RectTransform>();
    _pool.pop_front();
    // Centred anchors make `anchoredPosition` an offset from the canvas's centre, whatever the
    // template had.
    icon.anchorMin = icon.anchorMax = icon.pivot = Vec2(0.5f);
    icon.GetNode().SetLocalScale(startEndScale.x).SetActive(true);
    return &icon;
}

Routine UIFlyFromWorldEmitter::Burst(int count) {
    if (!targetCanvas || !uiItemTemplate) co_return;
    const Vec2 start = CanvasPoint(uiSourceOptional, worldSource),
               end = CanvasPoint(uiDestination, worldDestinationOptional);
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = initialSpread * Vec2{random.Range(-1, 1), random.Range(-1, 1)};
        Start(Fly(TakeIcon(), start + offset, end, random.Range(durationRange.x, durationRange.y)));
        // No wait follows the last icon, and an interval of 0 or less launches them all without a
        // pause.
        if (spawnInterval > 0 && i + 1 < count) co_await Seconds(spawnInterval);
    }
}

Routine UIFlyFromWorldEmitter::Fly(RectTransform* icon, Vec2 start, Vec2 end, float seconds) {
    Node& node = icon->GetNode();
    Image* image = fadeOverFlight ? node.Get<Image>() : nullptr;
    for (float t = 0; t < 1;) {
        // Unscaled time keeps icons moving while game time is slowed or stopped, and the lower
        // bound avoids a division by zero.
        t += Time::UnscaledDelta() / std::max(seconds, 1e-4f);
        const float e = t < 1 ? Clamp01(ease(t)) : 1;
        // The sine is 0 at both ends and 1 halfway, so an `arcHeight` of 60 lifts the icon 60
        // units at e = 0.5. The last step uses `end` itself, so the icon lands exactly.
        icon->anchoredPosition =
            e < 1 ? glm::mix(start, end, e) + Vec2(0, arcHeight * std::sin(kPi * e)) : end;
        if (scaleOverFlight) node.SetLocalScale(glm::mix(startEndScale.x, startEndScale.y, e));
        if (image) image->color.a = glm::mix(startEndAlpha.x, startEndAlpha.y, e);
        co_await NextFrame();
    }
    if (despawnDelayAfterArrive > 0) co_await Seconds(despawnDelayAfterArrive);
    node.SetActive(false);
    // Icons return to the back and are taken from the front, so the one idle longest goes next.
    _pool.push_back(&node);
}

}  // namespace fairgrove
