/*
 * Enlists walkers for the physics step while they are enabled, and sets all three poses alike on a
 * teleport, which leaves nothing to slide or interpolate.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace fairgrove {

void Rigidbody::Teleport(Vec3 position) {
    GetNode().SetPosition(position);
    previous = current = wanted = GetNode().GetPose();
}

void Rigidbody::OnEnable() {
    if (kind != Kind::Walker) return;
    Teleport(GetNode().Position());
    PhysicsWorld::Get().walkers.Add(this);
}

void Rigidbody::OnDisable() {
    if (kind == Kind::Walker) PhysicsWorld::Get().walkers.Remove(this);
}

}  // namespace fairgrove
