/*
 * Decides who owns a target and turns a strike into a hit that counts. Trigger events claim it,
 * contact renews the claim, and leaving, distance or a lapse in contact ends it. OnHit then either
 * refuses a player below the level or passes the hit on to the subclass through TakeHit. The owner
 * and engagedPlayer are tracked apart, because a gatherer can take the claim while the player
 * still aims here; taking the target out of the world has to clear both.
 */
#include "game/gathering/nodes/HitTarget.h"

#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/attractions/plots/SelectionImages.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/gathering/nodes/HitReaction.h"
#include "game/gathering/nodes/LevelNotice.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {
namespace {

PlayerController* AsPlayer(IHitter* hitter) { return dynamic_cast<PlayerController*>(hitter); }

}  // namespace

IHitter* HitTarget::HitterOf(const Collider& collider) { return collider.GetNode().GetInParents<IHitter>(); }

CollectorKind HitTarget::OwnerKind() const {
    if (!hitter) return CollectorKind::None;
    return AsPlayer(hitter) ? CollectorKind::Player : CollectorKind::Helper;
}

bool HitTarget::PlayerMeetsLevel() const { return SavedPlayer().xpLevel >= requiredPlayerLevel; }

// The level is not checked here: a player below it may claim the target and is refused only at the
// hit. Nor is the present owner considered. OnTriggerStay looks at that itself, while a hitter
// that enters takes the claim over.
bool HitTarget::MayClaim(IHitter& claimant) const {
    if (broken) return false;
    const PlayerController* player = AsPlayer(&claimant);
    return !player || (Time::Now() >= _claimBlockUntilPlayer && Accepts(*player));
}

void HitTarget::Claim(IHitter& claimant) {
    IHitter* former = std::exchange(hitter, &claimant);
    lastStayTime = Time::Now();
    if (PlayerController* player = AsPlayer(&claimant)) {
        engagedPlayer = player;
        player->SetTarget(this);
    }
    // Comes last, so that the subclass already sees the new owner.
    OnClaimed(former);
}

void HitTarget::Release() {
    if (OwnerKind() == CollectorKind::Player) DismissPlayer();
    hitter = nullptr;
}

void HitTarget::DismissPlayer() {
    // The player may have moved on to another target, which must not be cleared.
    if (engagedPlayer && engagedPlayer->CurrentTarget() == this) engagedPlayer->SetTarget(nullptr);
    engagedPlayer = nullptr;
}

void HitTarget::OnDisable() {
    // Release dismisses the player only while the player holds the claim. This also covers one
    // whose claim a gatherer has taken.
    DismissPlayer();
    Release();
    if (levelNotice) levelNotice->Hide();
}

void HitTarget::OnTriggerEnter(Collider& other) {
    IHitter* arrival = HitterOf(other);
    if (arrival && MayClaim(*arrival)) Claim(*arrival);
}

void HitTarget::OnTriggerStay(Collider& other) {
    IHitter* present = HitterOf(other);
    if (!present) return;
    // A player who stood in two targets and has finished the other one owns this, but is not aiming at it.
    const PlayerController* player = AsPlayer(present);
    // Claiming again makes this the player's target once more, though the owner stays the same.
    const bool ownerIsIdle = present == hitter && player && !player->CurrentTarget();
    if ((!hitter || ownerIsIdle) && MayClaim(*present)) Claim(*present);
    if (present != hitter) return;
    lastStayTime = Time::Now();
    OnOwnerStays();
}

void HitTarget::OnTriggerExit(Collider& other) {
    IHitter* leaver = HitterOf(other);
    if (AsPlayer(leaver)) DismissPlayer();
    if (leaver == hitter) Release();
}

void HitTarget::OnUpdate() {
    if (!hitter) return;
    const Vec3 owner = hitter->Transform().Position();
    // Compares squares, which saves a root: at the default 3 metres the limit is 9.
    const bool tooFar = LengthSquared(NearestPoint(owner) - owner) > disengageDistance * disengageDistance;
    if (tooFar || Time::Now() - lastStayTime > stayTimeout) Release();
}

void HitTarget::OnHit() {
    if (broken) return;
    if (OwnerKind() == CollectorKind::Player && !PlayerMeetsLevel()) return Refuse();
    TakeHit();
}

void HitTarget::Refuse() {
    Jiggle();
    if (levelNotice) levelNotice->Show(requiredPlayerLevel);
    SoundManager::Play("level_hit");
    // Has to precede Release, which clears engagedPlayer. The block set afterwards is needed
    // because the player still stands in the trigger, and the next OnTriggerStay would claim the
    // target again.
    engagedPlayer->ForceStopHitNow(this);
    Release();
    _claimBlockUntilPlayer = Time::Now() + underLevelReclaimBlock;
}

void HitTarget::React() {
    body->Flash();
    Jiggle();
}

void HitTarget::Jiggle() {
    const Vec3 center = GetNode().Position();
    // Pushes from the touched point towards the centre, and so away from the hitter. Without a
    // hitter the push is zero, and HitReaction falls back on its default direction.
    body->Jiggle(Flat(center - (hitter ? trigger->ClosestPoint(hitter->Transform().Position()) : center)));
}

void HitTarget::SetBroken(bool value) {
    broken = value;
    trigger->SetEnabled(!broken);
    if (core) core->SetEnabled(!broken);
}

void HitTarget::Vanish() {
    SetBroken(true);
    body->HideStages();
    DismissPlayer();
    Release();
}

void HitTarget::Reappear() {
    body->ShowStage(0);
    SetBroken(false);
}

void HitTarget::PlayBreakEffect() {
    if (!vanishingParticleSystem) return;
    vanishingParticleSystem->GetNode().SetActive(true);
    vanishingParticleSystem->Play();
}

void HitTarget::PlayHitSound(bool wooden) {
    SoundManager::Play(wooden ? "wooden_hit" : "metal_hit");
    if (SoundManager::Instance) SoundManager::Instance->TryHaptic();
}

GainEntry HitTarget::GainOf(const PreRequisiteToUnlockRide& yield) {
    const SelectionImages* images = Installer().selectionImages;
    return {yield.cost, images ? images->IconOf(yield.resourceType) : Sprite()};
}

}  // namespace fairgrove
