#pragma once

#include <btBulletCollisionCommon.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace fairgrove {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

/// A collider as Bullet knows it.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : collider(collider) { object.setUserPointer(this); }

    static ColliderProxy& Of(const btCollisionObject* object) {
        return *static_cast<ColliderProxy*>(object->getUserPointer());
    }

    /// Catches up with the node. Returns whether that had moved.
    bool Sync();

    Collider& collider;
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    Bounds box;  ///< Turned by the node's rotation.
    Rigidbody* body = nullptr;
    /// Counts up with every collider that is enabled, so it orders them and tells one spell from the next.
    std::uint64_t serial = 0;
    bool movedSinceStep = true;

    /// A collider during one spell of being enabled.
    struct Overlap {
        Ref<Collider> collider;
        std::uint64_t serial = 0;
    };
    std::vector<Overlap> overlaps;  ///< For a body: the triggers that it is in.

private:
    std::optional<std::uint32_t> syncedVersion;
};

}  // namespace fairgrove
