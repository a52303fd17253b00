/*
 * Keeps the Drawables rosters in step with which renderers are enabled; a static one also marks
 * the merged scenery stale.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Drawables.h"

namespace fairgrove {

void MeshRenderer::OnEnable() {
    Drawables& drawables = Drawables::Get();
    (isStatic ? drawables.still : drawables.moving).Add(this);
    drawables.sceneryIsStale |= isStatic;
}

// Needs isStatic to be as it was in OnEnable, to pick the same roster.
void MeshRenderer::OnDisable() {
    Drawables& drawables = Drawables::Get();
    (isStatic ? drawables.still : drawables.moving).Remove(this);
    drawables.sceneryIsStale |= isStatic;
}

MeshRenderer& AddModel(Node& parent, std::string name, const Model& model, Vec3 localPosition) {
    return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(model);
}

}  // namespace fairgrove
