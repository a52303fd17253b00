#include "game/foundation/widgets/KeepOnScreen.h"

#include "engine/camera/Camera.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {
namespace {

std::vector<Ref<RectTransform>>& Avoided() { return AppLocal<std::vector<Ref<RectTransform>>>(); }

}  // namespace

void KeepOnScreen::Avoid(RectTransform& rect) { Avoided().emplace_back(&rect); }

void KeepOnScreen::OnLateUpdate() {
    constexpr float kMargin = 10, kProbe = 100;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Node& panel = *GetNode().Parent();
    const float middle = camera->WorldToScreen(panel.Position()).x;
    const float pixelsPerUnit =
        (camera->WorldToScreen(panel.TransformPoint(kRight * kProbe)).x - middle) / kProbe;
    if (pixelsPerUnit <= 0) return;

    RectTransform& rect = *GetNode().Get<RectTransform>();
    const Rect seen = rect.ScreenRect();
    float left = 0, right = Screen::Get().size.x;
    std::erase_if(Avoided(), [](const Ref<RectTransform>& each) { return !each; });
    for (const RectTransform* other : Avoided()) {
        if (!other->GetNode().IsActiveInHierarchy()) continue;
        const Rect beside = other->ScreenRect();
        if (beside.max.y <= seen.min.y || beside.min.y >= seen.max.y) continue;
        if (beside.Center().x < Screen::Get().size.x / 2) {
            left = std::max(left, beside.max.x);
        } else {
            right = std::min(right, beside.min.x);
        }
    }

    // Where its middle may go; in the middle of the gap when the gap is too narrow for it.
    const float half = (rect.PreferredSize().x / 2 + kMargin) * pixelsPerUnit;
    const float lowest = left + half, highest = right - half;
    const float goal = lowest <= highest ? glm::clamp(middle, lowest, highest) : (left + right) / 2;
    const float slide = glm::clamp((goal - middle) / pixelsPerUnit, -reach, reach);
    rect.anchoredPosition.x = slide;
    for (Node* follower : followers)
        follower->Get<RectTransform>()->anchoredPosition.x = slide - glm::clamp(slide, -slack, slack);
}

}  // namespace fairgrove
