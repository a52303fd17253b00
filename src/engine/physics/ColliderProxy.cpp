/*
 * Keeps a Bullet object in step with its collider's node. Sync scales the form into a box, makes a
 * Bullet shape from the extents and puts the form's offset into the object's position, since the
 * shapes are centred on their own origin.
 */
#include "engine/physics/ColliderProxy.h"

namespace fairgrove {
namespace {

constexpr float kSmallest = 1e-3f;

Bounds ScaledBox(const BoxShape& box, Vec3 scale) { return {box.center, box.size * scale * 0.5f}; }

Bounds ScaledBox(const SphereShape& sphere, Vec3 scale) {
    return {sphere.center, Vec3(sphere.radius * std::max({scale.x, scale.y, scale.z}))};
}

Bounds ScaledBox(const CapsuleShape& capsule, Vec3 scale) {
    const float radius = capsule.radius * std::max(scale.x, scale.z);
    // The centre is left unscaled because TransformPoint scales it later. Half the height never
    // falls below the radius, so a squashed capsule becomes a ball.
    return {kUp * (capsule.height / 2), {radius, std::max(radius, capsule.height * scale.y / 2), radius}};
}

std::unique_ptr<btConvexShape> MakeShape(const Collider::Form& form, Vec3 extents) {
    if (std::holds_alternative<BoxShape>(form)) return std::make_unique<btBoxShape>(ToBullet(extents));
    if (std::holds_alternative<SphereShape>(form)) return std::make_unique<btSphereShape>(extents.x);
    // Bullet wants the distance between the centres of the caps: 2 * (0.8 - 0.35) = 0.9 for the
    // default capsule.
    return std::make_unique<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
}

}  // namespace

bool ColliderProxy::Sync() {
    const Node& node = collider.GetNode();
    // The version starts out empty, so the first call goes through.
    if (std::exchange(syncedVersion, node.TransformVersion()) == node.TransformVersion()) return false;

    const Bounds local = std::visit(
        [&node](const auto& form) { return ScaledBox(form, glm::abs(node.Scale())); }, collider.form);
    // Keeps a node scaled to zero from giving a shape without thickness.
    const Vec3 extents = glm::max(local.extents, kSmallest);
    if (!shape || extents != box.extents) {
        shape = MakeShape(collider.form, extents);
        // Bullet holds a bare pointer, which has to follow each replacement of the shape.
        object.setCollisionShape(shape.get());
    }
    box = {node.TransformPoint(local.center), extents};
    object.setWorldTransform(ToBullet(box.center, node.Rotation()));
    return movedSinceStep = true;
}

}  // namespace fairgrove
