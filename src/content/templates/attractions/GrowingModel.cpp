/*
 * Keeps an attraction's models in step with its level. AddVariants builds a hidden node for each
 * variant of the frame and of the moving part, and records them in the attraction's meshData. Each
 * node's GrowingModel listens for the level and bakes its mesh again, but only while its node is
 * active.
 */
#include "content/templates/attractions/GrowingModel.h"

#include "content/templates/FadeBehind.h"
#include "game/attractions/Attraction.h"

namespace fairgrove {
namespace {

// A cut can leave one side without shapes; its renderer then gets a null mesh.
MeshPtr BakeUnlessEmpty(const Model& model) { return model.IsEmpty() ? nullptr : model.Bake(); }

}  // namespace

GrowingModel::GrowingModel(Attraction& attraction, Part part, int variant)
    : part(part), look(LiveryOf(attraction.objName, variant)) {
    attraction.onLevelShown.Add(this, [this](int level) { Show(level); });
}

void GrowingModel::Show(int level) {
    // The variant is chosen before the level is announced, so the hidden ones need never be built.
    if (!GetNode().IsActive()) return;
    look.level = level;
    MeshRenderer& renderer = *GetNode().Get<MeshRenderer>();
    Node* floor = GetNode().Find("Floor");
    if (!floor) {
        renderer.mesh = part(look).Bake();
        return;
    }
    // The model is built afresh at the new level and cut at kFloorTop, so both renderers change
    // together.
    const auto [low, high] = part(look).SplitAt(kFloorTop);
    renderer.mesh = BakeUnlessEmpty(high);
    floor->Get<MeshRenderer>()->mesh = BakeUnlessEmpty(low);
}

void AddVariants(Attraction& attraction, Node& ground, GrowingModel::Part frame, MovingPart moving) {
    for (int variant = 0; variant < kVariants; ++variant) {
        const auto add = [&](Node& parent, GrowingModel::Part part, bool floor) {
            Node& node = parent.AddChild("Variant");
            node.Add<MeshRenderer>();
            if (floor) node.AddChild("Floor").Add<MeshRenderer>();
            node.Add<GrowingModel>(attraction, part, variant);
            // Until a variant is made active, Show returns early and nothing is baked for it.
            node.SetActive(false);
            return &node;
        };
        // Entries go in by variant number, so the index in meshData is the variant. Without a
        // moving part baseMesh is null, while the frame always gets a floor.
        attraction.meshData.push_back(
            {.baseMesh = moving.node ? add(*moving.node, moving.part, moving.floor) : nullptr,
             .frame = add(ground, frame, true)});
    }
}

}  // namespace fairgrove
