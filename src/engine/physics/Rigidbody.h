#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

/// Makes the colliders at and below its node a moving body, which triggers notice. Bodies never block each
/// other, and nothing pushes them: there are no forces.
class Rigidbody : public Component {
public:
    enum class Kind {
        Kinematic,  ///< Goes wherever its node is put, as a visitor does.
        Walker,     ///< Moved through this class; slides along solid things and is interpolated for drawing.
    };

    explicit Rigidbody(Kind kind = Kind::Kinematic) : kind(kind) {}

    const Kind kind;

    /// As of the last physics step; a walker's node is drawn up to one step behind.
    Vec3 Position() const { return kind == Kind::Walker ? current.position : GetNode().Position(); }
    Quat Rotation() const { return kind == Kind::Walker ? current.rotation : GetNode().Rotation(); }
    /// For OnPhysicsStep: where this step should take the body.
    void MovePosition(Vec3 to) { wanted.position = to; }
    void MoveRotation(Quat to) { wanted.rotation = to; }
    /// Drops any move that is under way.
    void Stop() { wanted = current; }
    /// Puts the body and its node at `position` without sliding or interpolating.
    void Teleport(Vec3 position);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Pose previous, current, wanted;
};

}  // namespace fairgrove
