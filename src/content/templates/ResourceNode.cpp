#include "content/templates/ResourceNode.h"

#include <algorithm>

#include "content/models/Palette.h"
#include "content/models/ResourceModels.h"
#include "content/templates/FadeBehind.h"
#include "content/templates/HitTargetParts.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/gathering/nodes/HitReaction.h"

namespace fairgrove {
namespace {

constexpr float kScales[] = {0.78f, 1, 1.22f};
constexpr Color kLeaves[] = {palette::leaf.Lighter(0.12f), palette::leaf, palette::leaf.Darker(0.12f)};

/// The least reach of a trigger. A gatherer stops 1.3 m from the middle: that has to be in touch with the
/// trigger and clear of the core.
constexpr float kGathererReach = 1.2f, kTrunkRadius = 0.32f, kRockRadius = 0.58f;
constexpr Vec3 kWaistHigh{0, 0.8f, 0};

HitTargetLook LookOf(bool tree, ItemSize size) {
    const Color leaves = kLeaves[static_cast<int>(size)];
    if (tree)
        return {RoundTreeStages(leaves), kRoundTreeHeight, {leaves, leaves.Lighter(0.25f), palette::wood}};
    return {RockPileStages(), kRockPileHeight + 0.6f, {palette::stone, palette::slate, palette::sky}};
}

/// How far the stages spread from the middle, seen from above: a crown or the outer boulders.
float SpreadOf(const HitReaction& body) {
    float spread = 0;
    for (const Node* stage : body.stateObjects) {
        for (const Vertex& corner : stage->Get<MeshRenderer>()->mesh->vertices)
            spread = std::max(spread, glm::length(Vec2(corner.position.x, corner.position.z)));
    }
    return spread;
}

}  // namespace

HittableObject& AddResourceNode(Node& parent, Vec3 position, ResourceType type, ItemSize size, int level) {
    const bool tree = type == ResourceType::Wood;
    const float scale = kScales[static_cast<int>(size)];
    Node& root = parent.AddChild(tree ? "Tree" : "Rocks", position);

    auto& node = root.Add<HittableObject>();
    node.objectType = type;
    node.resourceType = tree ? CollectibleKind::Wood : CollectibleKind::Metal;
    node.size = size;
    node.requiredPlayerLevel = level;
    node.core = &root.AddChild("Core").Add<Collider>(
        SphereShape{(tree ? kTrunkRadius : kRockRadius) * scale, kWaistHigh});

    HitTargetLook look = LookOf(tree, size);
    look.height *= scale;
    AddHitTargetParts(node, look);
    // Whoever stands under the crown or against the stones, as they are drawn, is in touch.
    const float reach = std::max(kGathererReach, SpreadOf(*node.body) * scale);
    node.trigger = &root.Add<Collider>(SphereShape{reach, kWaistHigh}, Collider::Kind::Trigger);
    node.body->endsWithPunch = true;
    // No two stand quite alike, and each keeps its best side to the camera.
    const Quat turn = Euler(0, 40 * std::sin(position.x * 7 + position.z * 3), 0);
    node.body->GetNode().SetLocalScale(scale).SetLocalRotation(turn);
    // A crown hides whoever stands north of it, from the walk up to the last hit.
    for (Node* stage : node.body->stateObjects) FadeOverhead(*stage->Get<MeshRenderer>());

    MeshRenderer& spot =
        AddModel(root, "Spot", (tree ? TreeStump() : Gravel()).Scaled({scale, 1, scale}).Turned(turn));
    spot.isStatic = true;
    spot.castsShadow = false;
    return node;
}

}  // namespace fairgrove
