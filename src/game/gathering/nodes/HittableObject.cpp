/*
 * Runs a resource node through its cycle of being claimed, hit, broken and stood up again. A hit
 * updates the damage display and pays at once, whether a player or a gatherer strikes; the last
 * one also resets the count, hides the node and, if canRespawn is set, starts the wait for its
 * return. Players claim it through the trigger events of HitTarget, while gatherers can also ask
 * for it with TryClaimByHelper. Enabled nodes are listed in All(), through which ResourceManager
 * hands them their table.
 */
#include "game/gathering/nodes/HittableObject.h"

#include <algorithm>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/gathering/nodes/HitReaction.h"
#include "game/gathering/nodes/IHelperAgent.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/missions/MissionReports.h"
#include "game/progression/tasks/TaskIds.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

// Indexed by ItemSize, so the order must follow that enum.
constexpr std::string_view kSizeNames[] = {"Small", "Medium", "Large"};

template <class Row>
const Row* FindNamed(const std::vector<Row>& rows, std::string Row::*field, std::string_view name) {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return EqualsIgnoreCase(row.*field, name); });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

Roster<HittableObject>& HittableObject::All() { return AppLocal<Roster<HittableObject>>(); }

void HittableObject::OnEnable() { All().Add(this); }

void HittableObject::OnDisable() {
    All().Remove(this);
    // This override replaces the base one, which lets go of the hitter and hides the notice, so it
    // has to be called by hand.
    HitTarget::OnDisable();
}

void HittableObject::SetData(const std::vector<ResourceItemData>& table) {
    // Only the address is kept, so the table must outlive its use here. It is kept even when the
    // tool level has no row.
    data = &table;
    const auto tool = std::ranges::find(table, SavedPlayer().weaponLevel, &ResourceItemData::level);
    if (tool == table.end()) return;
    const ItemData* item = FindNamed(tool->itemData, &ItemData::name, NameOf(objectType));
    if (!item) return;
    perHit = item->PerHitResource;
    const auto* sized =
        FindNamed(item->ItemsSizeData, &ItemSizeData::size, kSizeNames[static_cast<int>(size)]);
    if (sized) maxHits = sized->MaxHit;
}

bool HittableObject::Accepts(const PlayerController& player) const {
    return !player.CurrentTarget() || player.CurrentTarget() == this;
}

void HittableObject::OnClaimed(IHitter* former) {
    _orientedThisEngagement = false;
    auto* helper = dynamic_cast<IHelperAgent*>(former);
    // The claim has already changed hands, so OwnerKind tells of the new owner. A gatherer
    // displaced by another gatherer is not told.
    if (helper && OwnerKind() == CollectorKind::Player) helper->OnPreempted(*this);
}

bool HittableObject::IsFreeFor(const IHelperAgent& helper) const {
    return IsActiveAndEnabled() && !IsBroken() && (!CurrentHitter() || CurrentHitter() == &helper);
}

// Needs no contact, but the claim lapses after stayTimeout unless the gatherer has reached the
// trigger or claimed again by then. Beyond disengageDistance it ends at the next update.
bool HittableObject::TryClaimByHelper(IHelperAgent& helper) {
    if (!IsFreeFor(helper)) return false;
    Claim(helper);
    return true;
}

void HittableObject::TakeHit() {
    const bool byPlayer = OwnerKind() == CollectorKind::Player;
    // OnClaimed clears the flag, so the hitter is turned to the node on the first hit of a claim
    // and not on later ones.
    if (CurrentHitter() && !std::exchange(_orientedThisEngagement, true))
        CurrentHitter()->LookAt(GetNode().Position());
    // SetData can lower maxHits on a node already hit: after 4 of 6, a new limit of 3 makes the
    // next count min(5, 3) = 3, which breaks it. With a limit of 0, the first hit does.
    currentHits = std::min(currentHits + 1, std::max(maxHits, 0));
    ShowDamage();
    React();
    Pay(byPlayer);
    if (byPlayer) PlayHitSound(objectType == ResourceType::Wood);
    Log::Info("Hits: {}", currentHits);
    if (currentHits >= maxHits) Break();
}

void HittableObject::ShowDamage() {
    const float damage = maxHits > 0 ? static_cast<float>(currentHits) / maxHits : 1;
    // With 5 hits, 4 stages and a bar that counts down, the second hit gives a damage of 0.4,
    // stage 1 (from 0.4 * 3 = 1.2) and a fill of 0.6.
    body->ShowStage(RoundToInt(damage * std::max(1, body->StageCount() - 1)));
    if (fillBar) fillBar->SetFill(maxHits <= 0 ? 0 : fillCountsDown ? 1 - damage : damage);
}

void HittableObject::Pay(bool byPlayer) {
    const PreRequisiteToUnlockRide yield{objectType, perHit};
    if (byPlayer && GamePlayUI::IsOnScreen()) UIFlyRouter::instance->StartBurstAnimation({yield}, &GetNode());
    // The wallet is paid here and does not wait for the flying icons, which are for show.
    Wallet().Add(objectType, perHit);
    if (objectType == ResourceType::Wood) Installer().taskManager->Report(TaskIds::Collect10Wood, perHit);
    if (fillBar) fillBar->ShowGain(perHit, GainOf(yield).icon);
}

void HittableObject::ResetCurrentHits() {
    HitTarget::ResetCurrentHits();
    if (fillBar) fillBar->ResetFill();
}

void HittableObject::Break() {
    // Read before Vanish, which clears the hitter.
    auto* helper = dynamic_cast<IHelperAgent*>(CurrentHitter());
    ResetCurrentHits();
    Vanish();
    ReportItemBroken();
    if (canRespawn) Start(Respawn());
    // By now the node counts as broken, so a gatherer that looks for its next target here finds
    // this one not free.
    if (helper) helper->OnTargetFinished(*this);
    if (vanishingParticleSystem) Log::Info("Particle {} is found", vanishingParticleSystem->GetNode().name);
    PlayBreakEffect();
}

Routine HittableObject::Respawn() {
    co_await Seconds(respawnDelay);
    while (IsSpotTaken()) co_await Seconds(respawnProbeInterval);
    Reappear();
}

bool HittableObject::IsSpotTaken() const {
    Bounds spot = trigger->OrientedBounds();
    spot.extents += respawnCheckPadding;
    const auto blocks = [this](const Collider* other) {
        // The node's own colliders do not block it, and neither does plain scenery: only what has
        // a body or belongs to a hitter counts.
        return !other->GetNode().IsUnder(GetNode()) && (other->AttachedBody() || HitterOf(*other));
    };
    return std::ranges::any_of(
        Physics::OverlapBox(spot, GetNode().Rotation(), respawnBlockers, Triggers::Ignore), blocks);
}

}  // namespace fairgrove
