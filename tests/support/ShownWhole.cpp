#include "support/ShownWhole.h"

#include <fmt/format.h>

#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/progression/tasks/TaskUIController.h"

namespace fairgrove {

namespace {

/// Where `node` draws: its own rectangle if it shows a picture or words, else those of what it holds, since a
/// group such as the button round a currency's pill leaves the world bare wherever they do not reach.
void AddDrawn(const Node& node, std::vector<Rect>& pieces) {
    if (!node.IsActiveInHierarchy()) return;
    if (node.Get<Image>() || node.Get<Text>()) {
        pieces.push_back(node.Get<RectTransform>()->ScreenRect());
        return;
    }
    for (const Node* child : node.Children()) AddDrawn(*child, pieces);
}

}  // namespace

std::vector<Rect> HudPieces() {
    std::vector<Rect> pieces;
    const GamePlayUI* hud = FindFirst<GamePlayUI>();
    if (!hud) return pieces;
    AddDrawn(*hud->radialImage->GetNode().Parent(), pieces);
    for (const GamePlayUI::Counter& counter : hud->counters) {
        // A material's holder, or the button round a currency's pill.
        AddDrawn(counter.holder ? *counter.holder : *counter.label->GetNode().Parent()->Parent(), pieces);
    }
    for (const TaskUIController* card : FindAll<TaskUIController>()) AddDrawn(*card->popupUI, pieces);
    return pieces;
}

std::optional<Rect> ReadableAt(const Node& label) {
    if (!label.IsActiveInHierarchy()) return std::nullopt;
    float alpha = 1, scale = 1;
    for (const Node* node = &label; node && node->Get<RectTransform>(); node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>()) alpha *= group->alpha;
        if (!node->Get<Canvas>()) scale *= node->LocalScale().x;
    }
    if (alpha < 0.5f || scale < 0.5f) return std::nullopt;
    const RectTransform& rect = *label.Get<RectTransform>();
    Rect seen = rect.ScreenRect();
    if (label.Get<Text>() && rect.Size().x > 0) {
        // Only its words show, which may not fill it.
        const float across = seen.Size().x * rect.PreferredSize().x / rect.Size().x / 2;
        seen = {{seen.Center().x - across, seen.min.y}, {seen.Center().x + across, seen.max.y}};
    }
    return seen;
}

std::string CutOf(const Rect& seen, Vec2 screen, const std::vector<Rect>& hud) {
    constexpr float kSlack = 1;  // A pixel, for the camera's move since the label was placed.
    const Rect inner{seen.min + kSlack, seen.max - kSlack};
    if (const Rect all{Vec2(0), screen}; all.Overlaps(inner) && !all.Contains(inner))
        return fmt::format("the screen's edge cuts it at {:.0f}, {:.0f} to {:.0f}, {:.0f}", seen.min.x,
                           seen.min.y, seen.max.x, seen.max.y);
    for (const Rect& piece : hud) {
        if (piece.Overlaps(inner) && !piece.Contains(inner))
            return fmt::format("the HUD's piece at {:.0f}, {:.0f} to {:.0f}, {:.0f} cuts it", piece.min.x,
                               piece.min.y, piece.max.x, piece.max.y);
    }
    return "";
}

}  // namespace fairgrove
