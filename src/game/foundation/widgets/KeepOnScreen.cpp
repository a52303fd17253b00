#include "game/foundation/widgets/KeepOnScreen.h"

#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

namespace fairgrove {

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
    const float half = rect.PreferredSize().x / 2 + kMargin;
    const float overLeft = std::max(0.0f, half - middle / pixelsPerUnit);
    const float overRight = std::max(0.0f, half - (Screen::Get().size.x - middle) / pixelsPerUnit);
    const float slide = glm::clamp(overLeft - overRight, -reach, reach);
    rect.anchoredPosition.x = slide;
    for (Node* follower : followers)
        follower->Get<RectTransform>()->anchoredPosition.x = slide - glm::clamp(slide, -slack, slack);
}

}  // namespace fairgrove
