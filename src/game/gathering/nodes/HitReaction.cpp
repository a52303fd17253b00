/*
 * Swaps the damage stages and plays the two effects of a hit on them. Flash tints the renderers of
 * the stage that is showing at that moment, so a change of stage has to come before it. Jiggle
 * tweens the node itself away from the scale and rotation stored in OnCreate and back again, and
 * so leaves the stages' own transforms alone.
 */
#include "game/gathering/nodes/HitReaction.h"

#include <algorithm>

#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {
namespace {

struct JiggleStep {
    float seconds, squash, stretch, roll;
};

constexpr JiggleStep kJiggle[] = {
    {0.07f, 0.14f, 0.06f, 7},
    {0.2f, -0.105f, 0.036f, -5.95f},
    {0.16f, 0.063f, 0.021f, 3.85f},
    {0.12f, 0, 0, 0},
};

}  // namespace

void HitReaction::OnCreate() {
    _baseScale = GetNode().LocalScale();
    _baseRotation = GetNode().LocalRotation();
}

void HitReaction::ShowStage(int index) {
    if (stateObjects.empty()) return;
    activeStateObject = stateObjects[std::clamp(index, 0, StageCount() - 1)];
    for (Node* stage : stateObjects) stage->SetActive(stage == activeStateObject);
}

void HitReaction::HideStages() {
    CancelFlash();
    activeStateObject = nullptr;
    for (Node* stage : stateObjects) stage->SetActive(false);
}

void HitReaction::Flash() {
    // A flash still running has to end first: its timer would cut the new one short, and replacing
    // the cache would leave the renderers of an earlier stage tinted.
    CancelFlash();
    _flashCache = (activeStateObject ? *activeStateObject : GetNode()).GetAllInChildren<MeshRenderer>();
    for (MeshRenderer* renderer : _flashCache) renderer->flash = hitFlashColor;
    flashEnd = Invoke(hitFlashDuration, [this] { CancelFlash(); });
}

void HitReaction::CancelFlash() {
    flashEnd.Stop();
    for (MeshRenderer* renderer : _flashCache) renderer->flash.reset();
    _flashCache.clear();
}

void HitReaction::Rest() { GetNode().SetLocalScale(_baseScale).SetLocalRotation(_baseRotation); }

void HitReaction::Jiggle(Vec3 push) {
    Node& node = GetNode();
    _jiggleSeq.Kill();
    // The push is converted below with the node's current rotation, which must be the resting one
    // and not a tilt left by an interrupted wobble.
    Rest();

    // A push shorter than 0.01 has no usable direction and counts as one to the right.
    const Vec3 local = LengthSquared(push) > 0.0001f ? glm::inverse(node.Rotation()) * push : kRight;
    const bool alongX = std::abs(local.x) >= std::abs(local.z);
    const float sign = (alongX ? local.x >= 0 : local.z < 0) ? 1 : -1;

    _jiggleSeq = tween::Sequence(node);
    for (const auto& [seconds, squash, stretch, roll] : kJiggle) {
        const float along = 1 - squash, across = 1 + stretch, height = 1 + stretch / 2;
        const Vec3 factors = alongX ? Vec3(along, height, across) : Vec3(across, height, along);
        _jiggleSeq.Append(tween::Scale(node, _baseScale * factors, seconds))
            .Join(tween::LocalRotate(node, Euler(0, 0, sign * roll) * _baseRotation, seconds));
    }
    if (endsWithPunch) _jiggleSeq.Join(tween::PunchScale(node, Vec3(0.05f), 0.36f, 8, 0.9f));
    _jiggleSeq.OnKill(this, [this] { Rest(); });
}

}  // namespace fairgrove
