#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Walks its node over the NavMesh, giving way to other agents. It always ends on its destination (or
/// `stoppingDistance` short of it), however crowded that is and even when it lies a little off the mesh.
/// A node that something else has moved is picked up where it now stands. Disable it to hand the node over.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;        ///< Metres a second.
    float angularSpeed = 720;  ///< Degrees a second.
    float radius = 0.3f;
    float stoppingDistance = 0;
    bool updateRotation = true;  ///< Turns the node the way it walks.
    bool isStopped = false;      ///< Stands still but keeps its path.

    /// Plans at once, so the answers below are right straight after it. False when disabled or without a way.
    bool SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    /// From SetDestination until arrival or ResetPath.
    bool HasPath() const { return !corners.empty(); }
    void ResetPath();
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    /// Enabled and on, or within reach of, the mesh.
    bool IsOnNavMesh() const;
    /// Puts the node at `point`, at rest and without a path. Returns IsOnNavMesh.
    bool Warp(Vec3 point);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;
    /// `sidestep` is how hard others press it aside, 0..1.
    void Advance(Vec3 sidestep);

    std::vector<Vec3> corners;  ///< Still ahead, the next one last.
    Vec3 destination{0};
    Vec3 velocity{0};
};

}  // namespace fairgrove
