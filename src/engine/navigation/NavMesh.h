#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

/// Keeps paths out of a box on the ground, where something solid will stand later.
class NavBlocker : public Component {
public:
    explicit NavBlocker(Vec2 size) : size(size) {}

    Vec2 size;  ///< Along the node's X and Z, centred on it.
};

/// The scene's walkable ground, as it is when this is created: flat ground at height 0 over `area`, less
/// every NavBlocker and every solid collider without a body that is active then.
class NavMesh : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    Rect area;  ///< Map coordinates (x, z).
    float agentRadius = 0.4f;
    LayerMask obstacleLayers = kAllLayers;  ///< Paths lead through the colliders on other layers.

    /// The nearest walkable point within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// The corners of the way, both ends included; an end off the mesh is joined to it by a straight line.
    /// Empty when there is no way.
    static std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to);

private:
    struct Baked;

    void OnCreate() override;
    /// Bakes the mesh for the first question put to it. Null without a mesh.
    static const Baked* Current();

    static inline Ref<NavMesh> instance;
    std::vector<std::vector<Vec3>> obstacles;  ///< Convex outlines.
    std::unique_ptr<Baked> baked;
};

}  // namespace fairgrove
