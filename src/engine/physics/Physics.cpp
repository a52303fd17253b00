/*
 * Answers ray, sweep and box queries from the PhysicsWorld and passes taps and trigger contacts on
 * to components. Each query calls Synced() before it tests anything. Bullet's results lead back to
 * colliders through the user pointer that ColliderProxy sets. Hooks run through ForEachEnabled,
 * one Guarded call for each component.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Guarded.h"

namespace fairgrove {
namespace {

constexpr float kTapReach = 200;

// Reads the node's layer at the time of the query, so a changed layer counts at once.
bool IsIn(const btCollisionObject* object, LayerMask mask) {
    return MaskOf(ColliderProxy::Of(object).collider.GetNode().layer) & mask;
}

/// Makes one of Bullet's callbacks see only some groups and layers.
template <class Callback>
struct Filtered : Callback {
    using Callback::Callback;

    // Replaces Bullet's own test of groups and masks: only the object's group and its node's layer
    // decide.
    bool needsCollision(btBroadphaseProxy* handle) const override {
        return (handle->m_collisionFilterGroup & groups) &&
               IsIn(static_cast<btCollisionObject*>(handle->m_clientObject), mask);
    }

    int groups = PhysicsWorld::kSolid;
    LayerMask mask = kAllLayers;
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Once the span is full, further hits are dropped. They come in no particular order, so
        // the ones kept need not be the nearest.
        if (count < hits.size()) {
            hits[count++] = {&ColliderProxy::Of(result.m_hitCollisionObject).collider,
                             FromBullet(result.m_hitPointLocal), FromBullet(result.m_hitNormalLocal)};
        }
        // Neither this nor `m_closestHitFraction`, which is left as it was, shortens the sweep, so
        // a near hit does not hide those behind it.
        return 1;
    }

    std::span<Hit> hits;
    std::size_t count = 0;
};

std::optional<Hit> Nearest(const Ray& ray, float length, int groups, LayerMask mask) {
    // `length` is a distance only if the ray's direction has length 1; otherwise the reach grows
    // or shrinks with it.
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + ray.direction * length);
    Filtered<btCollisionWorld::ClosestRayResultCallback> nearest(from, to);
    nearest.groups = groups;
    nearest.mask = mask;
    PhysicsWorld::Get().Synced().rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return Hit{&ColliderProxy::Of(nearest.m_collisionObject).collider, FromBullet(nearest.m_hitPointWorld),
               FromBullet(nearest.m_hitNormalWorld)};
}

/// By index, because a hook may add a component.
template <class Call>
void ForEachEnabled(const Node& node, Call call) {
    // The size is read again each time round and each component is checked just before its call,
    // so one that an earlier hook has disabled is passed over.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.IsActiveAndEnabled()) Guarded([&] { call(component); });
    }
}

}  // namespace

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return Nearest(ray, maxDistance, PhysicsWorld::kSolid, mask);
}

// Writes up to `hits.size()` hits and returns how many. `groups` keeps its default, so only the
// solid group is seen, whatever the mask.
int Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                        std::span<Hit> hits) {
    Filtered<SweepHits> sweep;
    sweep.mask = mask;
    sweep.hits = hits;
    const btSphereShape sphere(radius);
    PhysicsWorld::Get().Synced().convexSweepTest(
        &sphere, ToBullet(ray.origin, kNoRotation),
        ToBullet(ray.origin + ray.direction * maxDistance, kNoRotation), sweep);
    return static_cast<int>(sweep.count);
}

std::vector<Collider*> Physics::OverlapBox(const Bounds& box, Quat rotation, LayerMask mask,
                                           Triggers triggers) {
    btBoxShape shape(ToBullet(box.extents));
    // The probe is a temporary object that is never added to the world; it only lends its shape
    // and place to the test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(box.center, rotation));

    PhysicsWorld& world = PhysicsWorld::Get();
    world.Synced();
    // Unlike the casts, this also finds colliders in the body group. Tappable ones are not asked
    // for.
    const int groups = PhysicsWorld::kSolid | PhysicsWorld::kBody |
                       (triggers == Triggers::Include ? PhysicsWorld::kTrigger : 0);
    std::vector<Collider*> found;
    for (ColliderProxy* proxy : world.Overlapping(probe, groups)) {
        if (IsIn(&proxy->object, mask)) found.push_back(&proxy->collider);
    }
    return found;
}

Collider* Physics::PickTappable(const Ray& ray) {
    const auto hit = Nearest(ray, kTapReach, PhysicsWorld::kTappable, kAllLayers);
    // Sync gives even a node scaled to zero a shape of a thousandth, which a ray can still hit, so
    // a button shrunk to nothing is refused here.
    return hit && hit->collider->GetNode().Scale().x != 0 ? hit->collider : nullptr;
}

void Physics::Tap(Collider& collider) {
    ForEachEnabled(collider.GetNode(), [](Component& component) { component.OnTap(); });
}

// Tells one side only; `other` is what its hooks receive.
void Physics::Report(Contact contact, Collider& side, Collider& other) {
    const auto hook = contact == Contact::Enter  ? &Component::OnTriggerEnter
                      : contact == Contact::Stay ? &Component::OnTriggerStay
                                                 : &Component::OnTriggerExit;
    const auto tell = [&](Component& component) { (component.*hook)(other); };
    ForEachEnabled(side.GetNode(), tell);
    const Rigidbody* body = PhysicsWorld::BodyOf(side);
    // A collider on a child node also reports to the node of its body. When both are the same
    // node, this is skipped so that no hook runs twice.
    if (body && &body->GetNode() != &side.GetNode()) ForEachEnabled(body->GetNode(), tell);
}

}  // namespace fairgrove
