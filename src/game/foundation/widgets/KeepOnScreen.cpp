#include "game/foundation/widgets/KeepOnScreen.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/foundation/widgets/FadeNearBodies.h"

namespace fairgrove {
namespace {

constexpr float kMargin = 10;
/// The slide, within [lowest, highest] if that range is not empty and in its middle if it is, nearest 0.
float Slide(float lowest, float highest) {
    return lowest <= highest ? glm::clamp(0.0f, lowest, highest) : (lowest + highest) / 2;
}

}  // namespace

void KeepOnScreen::OnLateUpdate() {
    constexpr float kProbe = 100, kUnbounded = std::numeric_limits<float>::max();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Node& panel = *GetNode().Parent();
    const float middle = camera->WorldToScreen(panel.Position()).x;
    const float pixelsPerUnit =
        (camera->WorldToScreen(panel.TransformPoint(kRight * kProbe)).x - middle) / kProbe;
    if (pixelsPerUnit <= 0) return;
    const Avoided::Shown& avoided = Avoided::Now(*camera);
    const Vec2 screen = Screen::Get().size;

    // Up or down first, out from under a band across its width, if it can come out; a rectangle that cannot
    // tucks in under the band instead, rather than show its end beside it.
    RectTransform& rect = *GetNode().Get<RectTransform>();
    Rect seen = rect.ScreenRect();
    seen.min.y -= lifted * pixelsPerUnit;
    seen.max.y -= lifted * pixelsPerUnit;
    float floor = -kUnbounded, ceiling = kUnbounded;
    const Rect* cover = nullptr;
    for (const Rect& band : avoided.bands) {
        if (!band.OverlapsInX(seen)) continue;
        if (band.Center().y < screen.y / 2) {
            floor = std::max(floor, band.max.y);
        } else {
            ceiling = std::min(ceiling, band.min.y);
        }
        if (band.min.y <= seen.min.y && band.max.y >= seen.max.y) cover = &band;
    }
    const float margin = kMargin * pixelsPerUnit;
    float rise = Slide(floor + margin - seen.min.y, ceiling - margin - seen.max.y) / pixelsPerUnit;
    if (std::abs(rise) > lift.value_or(rect.Size().y + kMargin)) rise = 0;
    if (rise != 0) cover = nullptr;
    rect.anchoredPosition.y += rise - lifted;
    for (Node* follower : followers) follower->Get<RectTransform>()->anchoredPosition.y += rise - lifted;
    lifted = rise;
    seen.min.y += rise * pixelsPerUnit;
    seen.max.y += rise * pixelsPerUnit;

    // Then sideways, clear of the edges and of what stands beside it at its height, or within the band it
    // is tucked under.
    float left = cover ? cover->min.x : 0, right = cover ? cover->max.x : screen.x;
    for (const Rect& beside : avoided.sides) {
        if (cover || !beside.OverlapsInY(seen)) continue;
        if (beside.Center().x < screen.x / 2) {
            left = std::max(left, beside.max.x);
        } else {
            right = std::min(right, beside.min.x);
        }
    }
    // Where its middle may go; in the middle of the gap when the gap is too narrow for it.
    const float half = (rect.PreferredSize().x / 2 + (cover ? 0 : kMargin)) * pixelsPerUnit;
    const float wanted = Slide(left + half - middle, right - half - middle) / pixelsPerUnit;
    const float slide = glm::clamp(wanted, -reach, reach);
    seen.min.x += (slide - rect.anchoredPosition.x) * pixelsPerUnit;
    seen.max.x += (slide - rect.anchoredPosition.x) * pixelsPerUnit;
    rect.anchoredPosition.x = slide;
    for (Node* follower : followers)
        follower->Get<RectTransform>()->anchoredPosition.x = slide - glm::clamp(slide, -slack, slack);
    if (!fader) return;
    // It only slides up or down out from under a band, and only so far, and a gap may be too narrow for it,
    // so the screen's edge, a band or what stands beside it may still cut it. One that pops up is judged at
    // its full size, so that it has gone before it grows into the cut; and only as wide as it keeps clear
    // above, as a label's words may not fill its rectangle.
    Rect whole = seen;
    if (const float scale = GetNode().LocalScale().x; scale > 0) {
        const Vec2 pivot = camera->WorldToScreen(GetNode().Position());
        whole = {pivot + (seen.min - pivot) / scale, pivot + (seen.max - pivot) / scale};
    }
    const float middleOfWhole = whole.Center().x, across = rect.PreferredSize().x / 2 * pixelsPerUnit;
    whole.min.x = middleOfWhole - across;
    whole.max.x = middleOfWhole + across;
    FadeNearBodies(*fader, seen, avoidsBodies ? avoided.bodies : std::vector<Rect>(), pixelsPerUnit,
                   slide != wanted || avoided.Cuts(whole, screen));
}

void KeepOnScreen::OnDisable() {
    const auto rest = [this](Node& node) {
        if (auto* rect = node.Get<RectTransform>())
            rect->anchoredPosition = {0, rect->anchoredPosition.y - lifted};
    };
    rest(GetNode());
    for (Node* follower : followers) rest(*follower);
    lifted = 0;
}

KeepOnScreen& KeepWholeOnScreen(Node& rect, float reach) {
    auto& keep = rect.Add<KeepOnScreen>(reach);
    keep.fader = &rect.Parent()->GetOrAdd<CanvasGroup>();
    keep.avoidsBodies = false;
    return keep;
}

}  // namespace fairgrove
