/*
 * Each time the virtual camera on the same node finalizes its pose, casts a sphere from there to
 * the player and fades the renderers it meets. Hits only set a flag on a renderer's state; a
 * second pass then moves every state toward its target, so renderers no longer hit fade back by
 * the same path. States are dropped once they are fully visible again.
 */
#include "game/foundation/camera/CMObstructionFader.h"

#include <algorithm>
#include <array>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Physics.h"

namespace fairgrove {

void CMObstructionFader::OnEnable() {
    GetNode().Get<VirtualCamera>()->onFinalize.Add(this,
                                                   [this](const Pose& pose) { LookFrom(pose.position); });
}

void CMObstructionFader::OnDisable() {
    GetNode().Get<VirtualCamera>()->onFinalize.Remove(this);
    // Without this, renderers caught in mid-fade would stay see-through, as nothing steps them
    // after the handler is removed.
    for (const RState& state : std::exchange(_states, {})) {
        if (state.renderer) state.renderer->fade = 1;
    }
}

void CMObstructionFader::LookFrom(Vec3 eye) {
    if (!player) return;
    const Vec3 sight = player->Position() - eye;
    const float distance = glm::length(sight);
    // Also keeps the division below away from zero.
    if (distance <= 0.001f) return;

    std::array<Hit, 32> hits;
    const int count =
        Physics::SphereCast({eye, sight / distance}, sphereRadius, distance, obstructionMask, hits);
    for (const Hit& hit : std::span(hits).first(count)) MarkRenderers(hit.collider->GetNode());
    for (RState& state : _states) Step(state);
    std::erase_if(_states, [](const RState& state) { return !state.renderer || state.current == 1; });
}

// Visits the whole subtree of the collider's node. A renderer reached through two colliders still
// gets one state, so it is stepped once a frame.
void CMObstructionFader::MarkRenderers(const Node& node) {
    for (const Node* child : node.Children()) MarkRenderers(*child);
    MeshRenderer* renderer = node.Get<MeshRenderer>();
    if (!renderer || !(MaskOf(node.layer) & obstructionMask)) return;

    const auto known =
        std::ranges::find(_states, renderer, [](const RState& state) { return state.renderer.Get(); });
    (known == _states.end() ? _states.emplace_back(RState{renderer}) : *known).hitThisFrame = true;
}

void CMObstructionFader::Step(RState& state) const {
    // Reading the flag also clears it, so it has to be set again by the next cast. At 60 frames a
    // second and a speed of 8, a step is about 0.133, and going from 1 to 0.3 takes six frames.
    const float target = std::exchange(state.hitThisFrame, false) ? hiddenFade : visibleFade;
    state.current = MoveTowards(state.current, target, fadeSpeed * Time::Delta());
    if (state.renderer) state.renderer->fade = state.current < restoreThreshold ? state.current : 1;
}

}  // namespace fairgrove
