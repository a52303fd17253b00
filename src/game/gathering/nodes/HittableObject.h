#pragma once

#include <vector>

#include "engine/core/Roster.h"
#include "game/foundation/records/PlayerResources.h"
#include "game/gathering/nodes/CollectibleKind.h"
#include "game/gathering/nodes/HitTarget.h"

namespace fairgrove {

class IHelperAgent;

enum class ItemSize { Small, Medium, Large };

/// A tree or a rock pile. Every hit pays into the wallet; after the last it is gone for a while, and comes
/// back once nobody stands on its spot. Nothing about it is saved.
class HittableObject : public HitTarget {
public:
    ItemSize size = ItemSize::Small;
    ResourceType objectType = ResourceType::Wood;          ///< What it pays.
    CollectibleKind resourceType = CollectibleKind::Wood;  ///< What gatherers know it by.
    int perHit = 0;
    bool fillCountsDown = true;  ///< The bar shows the hits that are left.

    bool canRespawn = true;
    float respawnDelay = 5;             ///< Seconds.
    float respawnProbeInterval = 0.2f;  ///< Seconds between looks at a spot that is taken.
    LayerMask respawnBlockers = kAllLayers;
    Vec3 respawnCheckPadding{0.05f, 0.2f, 0.05f};

    /// Every enabled node, broken ones included.
    static Roster<HittableObject>& All();

    /// Takes its yield and hit count for the player's tool level. What the table lacks stays as it was.
    void SetData(const std::vector<ResourceItemData>& table);
    /// The table last given, which lives in the resources store. Null before the first.
    const std::vector<ResourceItemData>* GetResourceData() const { return data; }
    CollectibleKind Type() const { return resourceType; }

    /// Standing, and claimed by nobody else.
    bool IsFreeFor(const IHelperAgent& helper) const;
    bool TryClaimByHelper(IHelperAgent& helper);
    void ResetCurrentHits() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void TakeHit() override;
    Vec3 NearestPoint(Vec3) const override { return GetNode().Position(); }
    bool Accepts(const PlayerController& player) const override;
    void OnClaimed(IHitter* former) override;

    void Pay(bool byPlayer);
    void ShowDamage();
    void Break();
    Routine Respawn();
    bool IsSpotTaken() const;

    const std::vector<ResourceItemData>* data = nullptr;
    bool _orientedThisEngagement = false;
};

}  // namespace fairgrove
