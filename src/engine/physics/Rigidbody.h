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

    explicit Rigidbody(Kind kind = Kind::Kinematic);

    /// As of the last physics step; a walker's node is drawn up to one step behind.
    Vec3 Position() const;
    Quat Rotation() const;
    /// For OnPhysicsStep: where this step should take the body.
    void MovePosition(Vec3 to);
    void MoveRotation(Quat to);
    /// Drops any move that is under way.
    void Stop();
    /// Puts the body and its node at `position` without sliding or interpolating.
    void Teleport(Vec3 position);
};

}  // namespace fairgrove
