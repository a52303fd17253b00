#pragma once

#include "engine/physics/Collider.h"
#include "game/gathering/wrecks/DestructiblePart.h"

namespace fairgrove {

/// Marks the collider on its node as a trigger that belongs to a wreck part. It passes no contacts on.
class TriggerForwarder : public Component {
public:
    DestructiblePart* Part() const { return part; }
    void SetPart(DestructiblePart& owner) {
        part = &owner;
        if (auto* collider = GetNode().Get<Collider>()) collider->SetKind(Collider::Kind::Trigger);
    }

private:
    Ref<DestructiblePart> part;
};

}  // namespace fairgrove
