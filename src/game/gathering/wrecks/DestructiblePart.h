#pragma once

#include "game/foundation/records/ObjectName.h"
#include "game/gathering/nodes/HitTarget.h"

namespace fairgrove {

class DestructibleParent;

/// One piece of a wreck. A hit pays several resources at once; it breaks once and never comes back.
class DestructiblePart : public HitTarget {
public:
    DestructibleParent* _parent = nullptr;
    ObjectName objectName = ObjectName::BoatRide;  ///< Selects the hit sound.

    Event<DestructiblePart&> OnDestroyed;

    /// A hit pays the amount in `perHit` of each resource that `rewards` names. A broken part stays broken.
    void Initialize(int hits, const CostList& perHit, const CostList& rewards);
    void SetUnlockLevel(int level, ObjectName kind);
    /// For restoring saved progress: no event and no payment.
    void MarkDestroyedSilently();
    bool IsDestroyed() const { return IsBroken(); }
    /// Where the guide line leads.
    Node& GetPreviewTransform() const;

private:
    void TakeHit() override;
    Vec3 NearestPoint(Vec3 from) const override;
    void OnOwnerStays() override;

    void Pay();

    CostList yields;
};

}  // namespace fairgrove
