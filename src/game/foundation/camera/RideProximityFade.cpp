/*
 * Counts the player's colliders inside a trigger and moves one fade value toward the faded or the
 * solid level each frame. Show applies that value to the renderers that qualify now and compares
 * them with the last set, so one that has left the ride is made solid again.
 */
#include "game/foundation/camera/RideProximityFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace fairgrove {

void RideProximityFade::OnCreate() {
    if (Collider* volume = GetNode().Get<Collider>()) volume->SetKind(Collider::Kind::Trigger);
}

void RideProximityFade::OnUpdate() {
    const float target = insideCount > 0 ? fadedAlpha : 1;
    // While faded, look again each frame: a rider may have sat down or got off.
    if (current != target || current < 1) Show(MoveTowards(current, target, fadeSpeed * Time::Delta()));
}

void RideProximityFade::OnDisable() {
    // A fade of 1 selects no renderers, so everything in the last set is restored.
    Show(1);
    insideCount = 0;
}

void RideProximityFade::OnTriggerEnter(Collider& other) {
    // A count rather than a flag, so a player with several colliders is inside until the last one
    // leaves.
    if (IsEnabled() && other.HasTag(playerTag)) ++insideCount;
}

void RideProximityFade::OnTriggerExit(Collider& other) {
    // OnDisable may have reset the count with the player still inside; the floor keeps a later
    // exit from making it negative.
    if (other.HasTag(playerTag)) insideCount = std::max(0, insideCount - 1);
}

void RideProximityFade::Show(float fade) {
    current = fade;
    std::vector<Ref<MeshRenderer>> now;
    if (current < restoreThreshold) {
        for (MeshRenderer* renderer : (root ? *root : GetNode()).GetAllInChildren<MeshRenderer>()) {
            if (!Fades(*renderer)) continue;
            renderer->fade = current;
            now.emplace_back(renderer);
        }
    }
    for (const Ref<MeshRenderer>& renderer : faded) {
        if (renderer && std::ranges::find(now, renderer.Get(), &Ref<MeshRenderer>::Get) == now.end())
            renderer->fade = 1;
    }
    faded = std::move(now);
}

bool RideProximityFade::Fades(const MeshRenderer& renderer) const {
    if (targetRenderers.empty() || std::ranges::any_of(targetRenderers, [&](const Ref<MeshRenderer>& it) {
            return it.Get() == &renderer;
        }))
        return true;
    const Node* top = root ? root : &GetNode();
    // The walk stops below the root, so a rider tag on the root itself does not count.
    for (const Node* node = &renderer.GetNode(); node && node != top; node = node->Parent()) {
        if (node->tag == riderTag) return true;
    }
    return false;
}

}  // namespace fairgrove
