/*
 * Ties a collider component to the ColliderProxy that stands for it in Bullet. Enabling and
 * disabling add the proxy to the PhysicsWorld and remove it. The bounds are read only after a Sync
 * of the proxy, so they follow a node that has moved since the last physics step.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace fairgrove {

Collider::Collider(Form form, Kind kind)
    : form(form), kind(kind), proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetKind(Kind value) {
    // The world files a collider under its kind.
    const bool inWorld = proxy->serial != 0;
    if (inWorld) OnDisable();
    kind = value;
    if (inWorld) OnEnable();
}

Rigidbody* Collider::AttachedBody() const { return GetNode().GetInParents<Rigidbody>(); }

Bounds Collider::OrientedBounds() const {
    PhysicsWorld::Get().Sync(*proxy);
    return proxy->box;
}

Bounds Collider::WorldBounds() const {
    PhysicsWorld::Get().Sync(*proxy);
    btVector3 min, max;
    proxy->shape->getAabb(proxy->object.getWorldTransform(), min, max);
    return {FromBullet((min + max) / 2), FromBullet((max - min) / 2)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const auto [center, extents] = OrientedBounds();
    const Quat rotation = GetNode().Rotation();
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // Each form is a box, flat or shrunk to a point for the round ones, grown by a radius.
    const float radius = std::holds_alternative<BoxShape>(form) ? 0 : extents.x;
    // A capsule of radius 0.35 and height 1.6 has extents of (0.35, 0.8, 0.35), so its core is a
    // line reaching 0.45 up and down. Moving from there by at most the radius stops at `local`
    // when that is inside.
    const Vec3 core = glm::clamp(local, radius - extents, extents - radius);
    return center + rotation * MoveTowards(core, local, radius);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*proxy); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*proxy); }

}  // namespace fairgrove
