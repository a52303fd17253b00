/*
 * Offers an attraction's helper for coins, free of charge or for a rewarded advert, and all three
 * ways end in UnlockHelper. SetCoinCost must run first, because the other methods read the
 * attraction it stores. Whether he is hired is asked of the attraction each time, not kept here,
 * and once he is, greetings and purchases do nothing.
 */
#include "game/attractions/operators/HelperNPC.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/attractions/Attraction.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/Tags.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"
#include "game/progression/tasks/TaskManager.h"
#include "services/Analytics.h"

namespace fairgrove {

void HelperNPC::SetCoinCost(Attraction& controller, bool free) {
    // Stored first, because the IsHired calls below read it.
    attraction = &controller;
    isFree = free;
    freeHolder->SetActive(isFree);
    adCashHolder->SetActive(!isFree);
    uiCanvas->SetActive(false);
    zone->SetActive(!IsHired());
    boxCollider->SetEnabled(!IsHired());
    cointText->text = std::to_string(controller.RawData().helperPrice);
    animator->SetTrigger(IsHired() ? "Idle" : "Wave");
}

bool HelperNPC::IsHired() const { return attraction->IsAutomated(); }

void HelperNPC::OnTriggerEnter(Collider& other) { Greet(other, true); }

void HelperNPC::OnTriggerExit(Collider& other) { Greet(other, false); }

void HelperNPC::Greet(const Collider& other, bool isNear) {
    if (!other.HasTag(tags::player) || IsHired()) return;
    uiCanvas->SetActive(isNear);
    animator->SetTrigger(isNear ? "Idle" : "Wave");
}

void HelperNPC::OnCoinBuyButtonPressed() {
    Log::Info("OnCoinBuyButtonPressed");
    UnlockWithCoins();
}

void HelperNPC::UnlockWithCoins() {
    if (IsHired()) return;
    // A free helper never reaches the wallet, because the left side already decides.
    if (isFree || Wallet().TrySpend(ResourceType::Coin, attraction->RawData().helperPrice))
        return UnlockHelper();
    Log::Info("Not enough coins!");
    uiCanvas->SetActive(false);
}

void HelperNPC::UnlockWithVideo() {
    if (IsHired()) return;
    Log::Info("Play rewarded ad...");
    AdConfiguration::instance->ShowRewarded(this, [this] {
        // He may have been hired while the advert ran; then nobody is hired again, but the view is
        // still reported.
        if (!IsHired()) UnlockHelper();
        ReportAdWatched();
    });
}

void HelperNPC::UnlockHelper() {
    const AttractionRecord& record = attraction->RawData();
    record.isAutomated = true;
    // Panel, mark and collider go off, just as SetCoinCost leaves them for a helper who is already
    // hired.
    uiCanvas->SetActive(false);
    zone->SetActive(false);
    boxCollider->SetEnabled(false);
    if (attraction->TicketCounterPosition) Start(MoveToTargetRoutine(attraction->TicketCounterPosition));
    if (attraction->objName == ObjectName::BoatRide)
        Installer().taskManager->AddProgress(TaskIds::UnlockBoatRideHelper);
    record.Save();
    SendDesignEvent("Ride Helper Unlocked " + record.name);
}

Routine HelperNPC::MoveToTargetRoutine(Node* target) {
    auto& agent = GetNode().GetOrAdd<NavMeshAgent>();
    agent.speed = moveSpeed;
    agent.stoppingDistance = stoppingDistance;
    agent.SetDestination(target->Position());
    animator->SetTrigger("Walk");
    while (agent.HasPath()) co_await NextFrame();

    // The agent may stop up to stoppingDistance away, 0.1 by default, so he is put exactly on the
    // target.
    agent.Warp(target->Position());
    if (snapToTargetRotation) GetNode().SetRotation(target->Rotation());
    animator->SetTrigger("Idle");
}

}  // namespace fairgrove
