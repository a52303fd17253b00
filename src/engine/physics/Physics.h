#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace fairgrove {

struct Hit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal = kUp;
};

enum class Triggers { Ignore, Include };

/// Questions to the enabled colliders. Casts see only solid ones.
class Physics {
public:
    /// The nearest hit. Colliders that the ray starts inside are passed over.
    static std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kAllLayers);
    /// Fills `hits` with as many as fit, in no set order, and returns how many.
    static int SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                          std::span<Hit> hits);
    /// In the order in which the colliders were enabled.
    static std::vector<Collider*> OverlapBox(const Bounds& box, Quat rotation, LayerMask mask,
                                             Triggers triggers);

    /// The nearest tappable collider on the ray. One scaled to nothing takes no tap.
    static Collider* PickTappable(const Ray& ray);
    /// Calls OnTap on the components of the collider's node.
    static void Tap(Collider& collider);

private:
    friend class PhysicsWorld;

    enum class Contact { Enter, Stay, Exit };

    /// Tells the components on `side`'s node and on its body's node.
    static void Report(Contact contact, Collider& side, Collider& other);
};

}  // namespace fairgrove
