/*
 * Finds what hides the player and prepares it to fade, in two ways: a trigger on the ground behind
 * a body, or a collider that the camera can hit. AddModelOverFloor supplies the "Floor" nodes that
 * the first way leaves solid.
 */
#include "content/templates/FadeBehind.h"

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "game/foundation/camera/RideProximityFade.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void AddFadeBehind(Node& body, Vec2 size, float depth) {
    // For a body 8 deep and a depth of 3, the centre is at z = 5.5, so the trigger covers 4 to 7
    // and starts right at the body's edge.
    Node& behind = body.AddChild("Behind", {0, 1, (size.y + depth) / 2});
    behind.Add<Collider>(BoxShape{{size.x, 2, depth}}, Collider::Kind::Trigger);
    auto& fade = behind.Add<RideProximityFade>();
    fade.fadedAlpha = 0.3f;
    fade.root = &body;
    for (MeshRenderer* renderer : body.GetAllInChildren<MeshRenderer>()) {
        if (renderer->GetNode().name != "Floor") fade.targetRenderers.emplace_back(renderer);
    }
}

void FadeOverhead(MeshRenderer& renderer) {
    Node& node = renderer.GetNode();
    node.layer = layers::obstruction;
    const auto [center, extents] = renderer.mesh->GetBounds();
    const float top = center.y + extents.y;
    // Overhead height is turned into mesh space: for a node at y = 0 scaled by 2, 1.9 becomes
    // 0.95. The node must therefore be placed and scaled beforehand. A mesh wholly below that
    // height gets no collider.
    const float bottom = std::max(center.y - extents.y, (kOverhead - node.Position().y) / node.Scale().y);
    if (top > bottom)
        node.Add<Collider>(
            BoxShape{{2 * extents.x, top - bottom, 2 * extents.z}, {center.x, (top + bottom) / 2, center.z}});
}

MeshRenderer& AddModelOverFloor(Node& parent, std::string name, const Model& model, Vec3 localPosition) {
    const auto [low, high] = model.SplitAt(kFloorTop);
    MeshRenderer& renderer = AddModel(parent, std::move(name), high, localPosition);
    AddModel(renderer.GetNode(), "Floor", low);
    return renderer;
}

}  // namespace fairgrove
