#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/records/Resources.h"
#include "game/gathering/nodes/HitFillBar.h"
#include "game/gathering/nodes/IHittable.h"
#include "game/gathering/player/IHitter.h"

namespace fairgrove {

class HitReaction;
class LevelNotice;
class ParticleSystem;
class PlayerController;

/// Who has claimed a target.
enum class CollectorKind { None, Player, Helper };

/// What resource nodes and wreck parts share. One hitter at a time claims it by walking into its trigger, and
/// keeps it for as long as it stays in touch; a player below its level is turned away.
class HitTarget : public Component, public IHittable {
public:
    Collider* trigger = nullptr;  ///< On this node.
    Collider* core = nullptr;     ///< Optional: the solid middle, on a child.
    HitReaction* body = nullptr;
    HitFillBar* fillBar = nullptr;                      ///< Optional.
    LevelNotice* levelNotice = nullptr;                 ///< Optional.
    ParticleSystem* vanishingParticleSystem = nullptr;  ///< Optional: played when it breaks.

    int maxHits = 0;
    int requiredPlayerLevel = 2;
    float stayTimeout = 0.2f;              ///< Seconds out of touch after which a claim lapses.
    float disengageDistance = 3;           ///< Metres at which it does.
    float underLevelReclaimBlock = 1.25f;  ///< Seconds for which a player who was turned away is ignored.

    CollectorKind OwnerKind() const;
    IHitter* CurrentHitter() const { return hitter; }
    bool IsBroken() const { return broken; }
    bool PlayerMeetsLevel() const;

    /// Stands it up whole.
    void Reappear();

    void OnHit() final;
    void ResetCurrentHits() override { currentHits = 0; }

protected:
    void OnDisable() override;

    /// A hit that counts.
    virtual void TakeHit() = 0;
    /// The point that a hitter at `from` works on.
    virtual Vec3 NearestPoint(Vec3 from) const = 0;
    /// Whether the player, who is in touch, is free to take this on.
    virtual bool Accepts(const PlayerController& /*player*/) const { return true; }
    /// A new claim is in force. `former` held it until now, and may be null or the same hitter.
    virtual void OnClaimed(IHitter* /*former*/) {}
    /// The owner is still in touch, once every physics step.
    virtual void OnOwnerStays() {}

    void Claim(IHitter& claimant);
    /// The flash and the wobble of a hit.
    void React();
    /// Takes it out of the world and lets go of whoever was hitting it.
    void Vanish();
    void PlayBreakEffect();
    static void PlayHitSound(bool wooden);
    static GainEntry GainOf(const PreRequisiteToUnlockRide& yield);
    static IHitter* HitterOf(const Collider& collider);

    int currentHits = 0;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool MayClaim(IHitter& claimant) const;
    void Release();
    void DismissPlayer();
    void Refuse();
    void Jiggle();
    void SetBroken(bool value);

    Ref<IHitter> hitter;
    /// The player that this was last made the target of. A gatherer may have taken the claim since.
    Ref<PlayerController> engagedPlayer;
    double lastStayTime = 0;
    double _claimBlockUntilPlayer = 0;
    bool broken = false;
};

}  // namespace fairgrove
