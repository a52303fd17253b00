/*
 * Keeps the enabled colliders in a Bullet world that serves only for bounds and shape queries, and
 * runs its own step over them. A step moves the walkers, brings the colliders up to date with
 * their nodes, compares each body's trigger overlaps with those it had before, and queues the
 * differences as notices. The notices go out last, because they run game code that may enable or
 * disable colliders. Once a frame the walkers' nodes are then placed between their last two poses.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/core/AppLocal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

// Triggers and tappables keep their group even under a body. For the other kinds the answer
// depends on proxy.body, so that must be set first.
int GroupOf(const ColliderProxy& proxy) {
    switch (proxy.collider.GetKind()) {
        case Collider::Kind::Trigger: return PhysicsWorld::kTrigger;
        case Collider::Kind::Tappable: return PhysicsWorld::kTappable;
        default: return proxy.body ? PhysicsWorld::kBody : PhysicsWorld::kSolid;
    }
}

struct NearCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* handle) override {
        // Groups are single bits, so a search for kSolid | kBody is 9 and matches a proxy of
        // either.
        if (handle->m_collisionFilterGroup & groups)
            found.push_back(&ColliderProxy::Of(static_cast<btCollisionObject*>(handle->m_clientObject)));
        return true;
    }

    int groups = 0;
    std::vector<ColliderProxy*> found;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return AppLocal<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
    // Keeps Bullet from searching for pairs whenever a proxy is added or moved, since pairs are
    // not used here.
    broadphase.m_deferedcollide = true;
    App::Current().At(App::Phase::Physics).Add(this, [this] { Step(); });
    App::Current().At(App::Phase::AfterPhysics).Add(this, [this] { Interpolate(); });
}

void PhysicsWorld::Add(ColliderProxy& proxy) {
    proxy.Sync();
    proxy.body = proxy.collider.AttachedBody();
    // Serials start at 1, which leaves 0 to mean "not in the world". Enabling a collider again
    // gives it a new one, so overlaps noted under the old serial no longer match.
    proxy.serial = ++lastSerial;
    proxy.movedSinceStep = true;
    world.addCollisionObject(&proxy.object, GroupOf(proxy), btBroadphaseProxy::AllFilter);
    all.Add(&proxy);
    if (GroupOf(proxy) == kBody) bodies.Add(&proxy);
    triggersChanged |= GroupOf(proxy) == kTrigger;
}

// A removed body forgets its triggers without an Exit. GroupOf reads the body that Add stored, so
// a collider whose node has since changed parents still leaves the roster it joined.
void PhysicsWorld::Remove(ColliderProxy& proxy) {
    world.removeCollisionObject(&proxy.object);
    proxy.serial = 0;
    proxy.overlaps.clear();
    all.Remove(&proxy);
    if (GroupOf(proxy) == kBody) bodies.Remove(&proxy);
}

// The proxy's own Sync runs in either case, but Bullet's bounds are renewed only for a change to a
// proxy in the world. A changed trigger makes even resting bodies search again.
void PhysicsWorld::Sync(ColliderProxy& proxy) {
    if (!proxy.Sync() || proxy.serial == 0) return;
    world.updateSingleAabb(&proxy.object);
    triggersChanged |= GroupOf(proxy) == kTrigger;
}

btCollisionWorld& PhysicsWorld::Synced() {
    all.ForEach([this](ColliderProxy& proxy) { Sync(proxy); });
    return world;
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const btCollisionObject& object, int groups) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    NearCallback near;
    near.groups = groups;
    broadphase.aabbTest(min, max, near);
    // The tree yields its finds in no set order; sorting by serial gives the order of enabling.
    std::ranges::sort(near.found, {}, &ColliderProxy::serial);
    return std::move(near.found);
}

// Both shapes must be convex, as the cast does not check. The normal points from b towards a and
// the distance is negative in an overlap: normal (1, 0, 0) with distance -0.2 gives a push of
// (0.2, 0, 0). Shapes that just touch count as overlapping, with a push of zero.
std::optional<Vec3> PhysicsWorld::Penetration(const btCollisionObject& a, const btCollisionObject& b) {
    const auto convex = [](const btCollisionObject& object) {
        return static_cast<const btConvexShape*>(object.getCollisionShape());
    };
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.getWorldTransform();
    input.m_transformB = b.getWorldTransform();
    btPointCollector closest;
    btGjkPairDetector(convex(a), convex(b), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance > 0) return std::nullopt;
    return FromBullet(closest.m_normalOnBInWorld * -closest.m_distance);
}

std::vector<ColliderProxy*> PhysicsWorld::Overlapping(btCollisionObject& object, int groups) {
    std::vector<ColliderProxy*> found = Near(object, groups);
    std::erase_if(found, [&](ColliderProxy* other) { return !Penetration(object, other->object); });
    return found;
}

void PhysicsWorld::Step() {
    walkers.ForEach([this](Rigidbody& walker) { Walk(walker); });
    Synced();
    notices.clear();
    bodies.ForEach([this](ColliderProxy& body) { UpdateOverlaps(body); });
    // Cleared before the notices go out, so a trigger that a hook enables still counts as a change
    // in the next step.
    triggersChanged = false;
    for (const Notice& notice : notices) Deliver(notice);
}

void PhysicsWorld::Walk(Rigidbody& walker) {
    constexpr int kSlidePasses = 3;
    constexpr float kKerb = 0.1f;  // Whatever is lower is walked over.
    Node& node = walker.GetNode();
    node.SetPose(walker.wanted);

    Collider* collider = node.Get<Collider>();
    // A push out of one solid can press the walker into another, so passes repeat until one makes
    // no push, three at most. The initial 1 only lets the first pass begin.
    for (int pass = 0, pushes = 1; collider && pushes > 0 && pass < kSlidePasses; ++pass) {
        ColliderProxy& self = *collider->proxy;
        Sync(self);
        pushes = 0;
        for (ColliderProxy* solid : Near(self.object, kSolid)) {
            // With the node at height 2, a solid whose bounds end at 2.05 is stepped over and one
            // that ends at 2.5 blocks.
            if (solid->object.getBroadphaseHandle()->m_aabbMax.y() < node.Position().y + kKerb) continue;
            if (const auto push = Penetration(self.object, solid->object)) {
                node.SetPosition(node.Position() + Flat(*push));
                // The next solid in the list must be tested against the pushed position.
                Sync(self);
                ++pushes;
            }
        }
    }
    walker.previous = std::exchange(walker.current, node.GetPose());
    // Makes wanted equal to the pose reached, so the blocked part of a move is not tried again.
    walker.Stop();
}

// At t = 0.25 a walker that went from x = 0 to x = 4 is placed at 1. Walk starts from the wanted
// pose, so these in-between poses do not feed back into the movement.
void PhysicsWorld::Interpolate() {
    walkers.ForEach([t = App::Current().PhysicsAlpha()](Rigidbody& walker) {
        const Pose &from = walker.previous, &to = walker.current;
        walker.GetNode().SetPose(
            {from.position + (to.position - from.position) * t,
             from.rotation == to.rotation ? to.rotation : Slerp(from.rotation, to.rotation, t)});
    });
}

bool PhysicsWorld::IsCurrent(const ColliderProxy::Overlap& overlap) const {
    return overlap.collider && overlap.collider->proxy->serial == overlap.serial;
}

void PhysicsWorld::UpdateOverlaps(ColliderProxy& body) {
    using Contact = Physics::Contact;
    using Overlap = ColliderProxy::Overlap;
    const auto post = [&](Contact contact, const Overlap& trigger) {
        notices.push_back({contact, {&body.collider, body.serial}, trigger});
    };
    const auto holds = [](const std::vector<Overlap>& list, const Overlap& overlap) {
        return std::ranges::count(list, overlap.serial, &Overlap::serial) > 0;
    };

    // The exchange stands first so that the flag is cleared even when triggersChanged alone forces
    // the search.
    if (!std::exchange(body.movedSinceStep, false) && !triggersChanged) {
        for (const Overlap& overlap : body.overlaps) post(Contact::Stay, overlap);
        return;
    }
    std::vector<Overlap> now;
    for (ColliderProxy* trigger : Overlapping(body.object, kTrigger)) {
        // A body takes no notice of triggers that belong to itself.
        if (trigger->body != body.body) now.push_back({&trigger->collider, trigger->serial});
    }
    // Exits are queued before enters, so a body that crosses from one trigger to another leaves
    // the first before it meets the second.
    for (const Overlap& overlap : body.overlaps) {
        if (!holds(now, overlap)) post(Contact::Exit, overlap);
    }
    for (const Overlap& overlap : now)
        post(holds(body.overlaps, overlap) ? Contact::Stay : Contact::Enter, overlap);
    body.overlaps = std::move(now);
}

void PhysicsWorld::Deliver(const Notice& notice) {
    // An earlier report of this step may have disabled either side.
    const auto stillHolds = [&] { return IsCurrent(notice.body) && IsCurrent(notice.trigger); };
    if (stillHolds()) Physics::Report(notice.contact, *notice.trigger.collider, *notice.body.collider);
    if (stillHolds()) Physics::Report(notice.contact, *notice.body.collider, *notice.trigger.collider);
}

}  // namespace fairgrove
