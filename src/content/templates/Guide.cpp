#include "content/templates/Guide.h"

#include "content/clips/Characters.h"
#include "content/screens/Kit.h"
#include "content/templates/Figure.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/foundation/widgets/ShownNearPlayer.h"
#include "game/progression/tasks/NPCTaskSystem.h"
#include "game/progression/tasks/PathDrawer.h"
#include "game/progression/tasks/PathLineBreathFX.h"

namespace fairgrove {

using namespace kit;

namespace {

Text& AddBubble(Node& figure) {
    Node& panel = WorldPanel(figure, "Bubble", {0, 2.1f, 0}, {0, 0});
    auto& reveal = figure.Add<ShownNearPlayer>();
    reveal.panel = &panel;
    reveal.radius = 6.5f;
    const auto tail = [&panel](float size, Color color) {
        return &Patch(panel, At(kCenter, {0, 34}, Vec2(size)), color, 4)
                    .GetNode()
                    .SetLocalRotation(Euler(0, 0, 45));
    };
    Node* outline = tail(42, palette::ink);
    Node& bubble =
        Card(panel, {kCenter, kCenter, kBottom, {0, 28}, {370, 150}}, palette::white, 36).GetNode();
    // The whole bubble stays in view while the guide does; its tail keeps under the straight part of its
    // edge.
    auto& keep = bubble.Add<KeepOnScreen>(280.0f);
    keep.followers = {outline, tail(30, palette::white)};
    keep.slack = 115;
    // Far enough to come out from under the task card or the tip bar when the guide stands near them.
    keep.lift = 400;
    // Nor does it ever hide the player, or sit under the HUD when it cannot come out.
    keep.fader = &panel.Add<CanvasGroup>();
    return Label(bubble, Fill({18, 18, 10, 12}), "", Wrapped(Plain(33)));
}

}  // namespace

void AddGuideFigure(Node& parent, NPCTaskSystem& guide) {
    Node& figure = parent.AddChild("Guide");
    figure.SetActive(false);
    Animator& animator = AddFigure(figure, GuideLook()).animator;
    AnimateAsOperator(animator);
    animator.AddRule("Wave", [](const Animator&) { return true; });
    guide.npc = &figure;
    guide.dialogueUI = &AddBubble(figure);
}

PathDrawer& AddGuideLine(Node& parent) {
    Node& node = parent.AddChild("GuideLine");
    node.SetActive(false);
    auto& line = node.Add<LineRenderer>();
    line.sprite = Sprite::Icon("trail");
    line.width = 0.62f;
    line.tileLength = 0.85f;
    auto& breath = node.Add<PathLineBreathFX>();
    breath.scrollSpeed = 1.4f;
    breath.widthBase = 1;
    return node.Add<PathDrawer>();
}

}  // namespace fairgrove
