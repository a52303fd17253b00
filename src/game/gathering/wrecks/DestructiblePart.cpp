/*
 * Takes the hits on one piece of a wreck. Initialize works out what a hit pays; TakeHit then
 * advances the damage stage, pays, and on the last hit hides the part and raises OnDestroyed for
 * its listeners. Restoring a save uses the same hiding step without the payment or the event.
 */
#include "game/gathering/wrecks/DestructiblePart.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/gathering/nodes/HitReaction.h"
#include "game/gathering/player/PlayerController.h"
#include "game/gathering/wrecks/DestructibleParent.h"

namespace fairgrove {

void DestructiblePart::Initialize(int hits, const CostList& perHit, const CostList& rewards) {
    maxHits = hits;
    currentHits = 0;
    yields.clear();
    // The rewards only choose the resources; the amounts come from perHit. If rewards names wood
    // and gems but perHit lists only wood, a hit pays wood alone.
    for (const PreRequisiteToUnlockRide& reward : rewards) {
        const auto line =
            std::ranges::find(perHit, reward.resourceType, &PreRequisiteToUnlockRide::resourceType);
        if (line != perHit.end()) yields.push_back(*line);
    }
    // Initialising again resets the hit count, but must not bring the body of a broken part back.
    if (!IsBroken()) body->ShowStage(0);
}

void DestructiblePart::SetUnlockLevel(int level, ObjectName kind) {
    requiredPlayerLevel = level;
    objectName = kind;
}

void DestructiblePart::MarkDestroyedSilently() {
    Vanish();
    if (fillBar) fillBar->ResetFill();
    SetEnabled(false);
}

Node& DestructiblePart::GetPreviewTransform() const {
    return body->ActiveStage() ? *body->ActiveStage() : GetNode();
}

Vec3 DestructiblePart::NearestPoint(Vec3 from) const {
    // A hitter stands inside the trigger, so only the core gives it something to face.
    return (core ? core : trigger)->ClosestPoint(from);
}

void DestructiblePart::OnOwnerStays() {
    // A player in touch with two parts faces the one that it is hitting.
    const auto* player = dynamic_cast<const PlayerController*>(CurrentHitter());
    // For a hitter that is not the player the cast gives null, so it turns to this part without
    // the target check.
    if (player && player->CurrentTarget() != this) return;
    CurrentHitter()->LookAt(NearestPoint(CurrentHitter()->Transform().Position()));
}

void DestructiblePart::TakeHit() {
    // The count is still 0 at the first hit after Initialize. The parent keeps its own flag, so
    // hitting a second part does not announce the start again.
    if (currentHits++ == 0 && _parent) _parent->NotifyStartedOnce();
    // With no positive maxHits the damage is full at once, and the first hit breaks the part.
    const float damage = maxHits > 0 ? static_cast<float>(currentHits) / maxHits : 1;
    // With 4 hits and 3 stages, the first three hits give 0.75, 1.5 and 2.25, which select stages
    // 0, 1 and 2.
    body->ShowStage(FloorToInt(damage * body->StageCount()));
    React();
    // Paying before the break test means that the last hit pays like the others.
    Pay();
    PlayHitSound(objectName == ObjectName::BoatRide);
    if (fillBar) fillBar->SetFill(1 - damage);
    if (currentHits < maxHits) return;
    // The part must count as destroyed before the event goes out, because the parent counts its
    // broken parts inside the handler.
    MarkDestroyedSilently();
    PlayBreakEffect();
    OnDestroyed.Raise(*this);
}

void DestructiblePart::Pay() {
    std::vector<GainEntry> gains;
    for (const PreRequisiteToUnlockRide& yield : yields) {
        UIFlyRouter::instance->StartBurstAnimation({yield}, &GetNode());
        Log::Info("Adding Resource is {}", NameOf(yield.resourceType));
        Wallet().Add(yield.resourceType, yield.cost);
        gains.push_back(GainOf(yield));
    }
    if (fillBar && !gains.empty()) fillBar->ShowGains(gains);
}

}  // namespace fairgrove
