#include "game/foundation/camera/RideProximityFade.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace fairgrove {

void RideProximityFade::OnCreate() {
    if (targetRenderers.empty()) {
        for (MeshRenderer* renderer : GetNode().GetAllInChildren<MeshRenderer>()) {
            targetRenderers.emplace_back(renderer);
        }
    }
    if (Collider* volume = GetNode().Get<Collider>()) volume->SetKind(Collider::Kind::Trigger);
}

void RideProximityFade::OnUpdate() {
    const float target = insideCount > 0 ? fadedAlpha : 1;
    if (current != target) Show(MoveTowards(current, target, fadeSpeed * Time::Delta()));
}

void RideProximityFade::OnDisable() {
    Show(1);
    insideCount = 0;
}

void RideProximityFade::OnTriggerEnter(Collider& other) {
    if (IsEnabled() && other.HasTag(playerTag)) ++insideCount;
}

void RideProximityFade::OnTriggerExit(Collider& other) {
    if (other.HasTag(playerTag)) insideCount = std::max(0, insideCount - 1);
}

void RideProximityFade::Show(float fade) {
    current = fade;
    for (MeshRenderer* renderer : targetRenderers) {
        if (renderer) renderer->fade = current < restoreThreshold ? current : 1;
    }
}

}  // namespace fairgrove
