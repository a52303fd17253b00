#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/Component.h"

namespace fairgrove {

class Rigidbody;
struct ColliderProxy;

/// Shapes in their node's space; they move, turn and scale with it.
struct BoxShape {
    Vec3 size{1};
    Vec3 center{0};
};
struct SphereShape {
    float radius = 0.5f;
    Vec3 center{0};
};
/// Upright, standing on the node's origin.
struct CapsuleShape {
    float radius = 0.35f;
    float height = 1.6f;
};

/// A solid thing, a trigger volume or a 3D button.
///
/// Triggers report moving bodies only, to the components on the collider's node and on its body's node, on
/// both sides. No exit is reported when either side is disabled or destroyed; enabling it again reports a
/// fresh enter. A step that reports an enter reports no stay.
class Collider : public Component {
public:
    enum class Kind {
        Solid,
        Trigger,
        Tappable,  ///< Only takes taps (Component::OnTap). Blocks and reports nothing.
    };

    using Form = std::variant<BoxShape, SphereShape, CapsuleShape>;

    explicit Collider(Form form, Kind kind = Kind::Solid);
    ~Collider() override;

    const Form form;

    Kind GetKind() const { return kind; }
    void SetKind(Kind value);
    bool HasTag(std::string_view tag) const { return GetNode().tag == tag; }
    /// The body on this node or the nearest one above it.
    Rigidbody* AttachedBody() const;

    // These three also work while the collider is disabled.

    Bounds WorldBounds() const;
    /// The tightest box around the shape in the world, turned by the node's rotation.
    Bounds OrientedBounds() const;
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Kind kind;
    std::unique_ptr<ColliderProxy> proxy;
};

}  // namespace fairgrove
