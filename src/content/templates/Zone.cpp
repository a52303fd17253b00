#include "content/templates/Zone.h"

#include "content/screens/Kit.h"

namespace fairgrove {

Zone AddZone(Node& parent, std::string name, Vec3 position, std::string icon, Color color, Vec2 size) {
    // The trigger lies a figure's radius inside the mark, so that whoever stands anywhere on it is in the
    // zone and whoever only brushes its edge is not. The camera looks from the south, though, so a player
    // whose feet are short of the mark's south edge is drawn over its lower half: there the trigger reaches
    // a little past the edge.
    constexpr float kHeight = 2, kSouthReach = 0.15f;
    const float inset = CapsuleShape{}.radius;
    Node& node = parent.AddChild(std::move(name), position);
    auto& trigger = node.Add<Collider>(BoxShape{{size.x - 2 * inset, kHeight, size.y - inset + kSouthReach},
                                                {0, kHeight / 2, -(inset + kSouthReach) / 2}},
                                       Collider::Kind::Trigger);

    Node& mark = kit::GroundCanvas(node, "Mark", size);
    kit::Picture(mark, kit::Fill(), Rounded{34, color.WithAlpha(0.85f), 13, palette::white});
    Image& fill = kit::Patch(mark, kit::Fill(13), palette::go, 21);
    fill.fill = Image::Fill::Vertical;
    fill.fillAmount = 0;
    return {node, trigger, mark, fill, kit::Icon(mark, kit::Fill(30), std::move(icon))};
}

}  // namespace fairgrove
