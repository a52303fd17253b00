#include "content/templates/Zone.h"

#include "content/screens/Kit.h"

namespace fairgrove {

Zone AddZone(Node& parent, std::string name, Vec3 position, std::string icon, Color color, Vec2 size) {
    // The trigger lies a figure's radius inside the mark, so that whoever stands anywhere on it is in the
    // zone and whoever only brushes its edge is not. The camera looks from the south, though, so a player
    // whose feet are just short of the mark's south edge is drawn over it: there the trigger reaches the
    // edge.
    constexpr float kHeight = 2;
    const float inset = CapsuleShape{}.radius;
    Node& node = parent.AddChild(std::move(name), position);
    auto& trigger = node.Add<Collider>(
        BoxShape{{size.x - 2 * inset, kHeight, size.y - inset}, {0, kHeight / 2, -inset / 2}},
        Collider::Kind::Trigger);

    Node& mark = kit::GroundCanvas(node, "Mark", size);
    kit::Picture(mark, kit::Fill(), Rounded{34, color.WithAlpha(0.85f), 13, palette::white});
    Image& fill = kit::Patch(mark, kit::Fill(13), palette::go, 21);
    fill.fill = Image::Fill::Vertical;
    fill.fillAmount = 0;
    return {node, trigger, mark, fill, kit::Icon(mark, kit::Fill(30), std::move(icon))};
}

}  // namespace fairgrove
