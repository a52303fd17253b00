#pragma once

#include <vector>

#include "engine/core/Roster.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"

namespace fairgrove {

/// The enabled colliders in a Bullet collision world, and the physics step that runs over them.
class PhysicsWorld : public Object {
public:
    /// Bullet's collision groups.
    enum Group { kSolid = 1, kTrigger = 2, kTappable = 4, kBody = 8 };

    static PhysicsWorld& Get();
    PhysicsWorld();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Sync(ColliderProxy& proxy);
    /// The world, with every collider where its node is now.
    btCollisionWorld& Synced();

    /// The colliders of `groups` that `object` overlaps, in the order in which they were enabled.
    std::vector<ColliderProxy*> Overlapping(btCollisionObject& object, int groups);

    /// As of when the collider was enabled.
    static Rigidbody* BodyOf(const Collider& collider) { return collider.proxy->body; }

    Roster<Rigidbody> walkers;

private:
    struct Notice {
        Physics::Contact contact;
        ColliderProxy::Overlap body, trigger;
    };

    void Step();
    void Walk(Rigidbody& walker);
    void Interpolate();
    void UpdateOverlaps(ColliderProxy& body);
    void Deliver(const Notice& notice);
    bool IsCurrent(const ColliderProxy::Overlap& overlap) const;
    std::vector<ColliderProxy*> Near(const btCollisionObject& object, int groups);
    /// How far `a` has to move to leave `b`; nothing when they are apart.
    std::optional<Vec3> Penetration(const btCollisionObject& a, const btCollisionObject& b);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;  ///< Pairs are only ever looked for around bodies, never among the scenery.
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    Roster<ColliderProxy> all, bodies;
    std::vector<Notice> notices;
    std::uint64_t lastSerial = 0;
    bool triggersChanged = false;
};

}  // namespace fairgrove
