#include "content/templates/attractions/GrowingModel.h"

#include "game/attractions/Attraction.h"

namespace fairgrove {

GrowingModel::GrowingModel(Attraction& attraction, Part part, int variant)
    : part(part), look(LiveryOf(attraction.objName, variant)) {
    attraction.onLevelShown.Add(this, [this](int level) { Show(level); });
}

void GrowingModel::Show(int level) {
    // The variant is chosen before the level is announced, so the hidden ones need never be built.
    if (!GetNode().IsActive()) return;
    look.level = level;
    GetNode().Get<MeshRenderer>()->mesh = part(look).Bake();
}

void AddVariants(Attraction& attraction, Node& ground, GrowingModel::Part frame, Node* mover,
                 GrowingModel::Part moving) {
    for (int variant = 0; variant < kVariants; ++variant) {
        const auto add = [&](Node& parent, GrowingModel::Part part) {
            Node& node = parent.AddChild("Variant");
            node.Add<MeshRenderer>();
            node.Add<GrowingModel>(attraction, part, variant);
            node.SetActive(false);
            return &node;
        };
        attraction.meshData.push_back(
            {.baseMesh = mover ? add(*mover, moving) : nullptr, .frame = add(ground, frame)});
    }
}

}  // namespace fairgrove
