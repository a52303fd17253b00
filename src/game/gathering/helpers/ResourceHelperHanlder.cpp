/*
 * Hires out a set of gatherers. A press that passes its checks leads to Arm, which shuts the
 * pop-up, notes the ids about to start and turns the trigger off; the manager then starts them.
 * Each reset event from the manager strikes one noted id off and sends that gatherer home, and the
 * trigger comes back with the last of them. The station listens for that event only while it is
 * enabled.
 */
#include "game/gathering/helpers/ResourceHelperHanlder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/ProximityPopup.h"
#include "game/gathering/helpers/HelperAgent.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"

namespace fairgrove {

using HelperDefinition = ResourceHelperManager::HelperDefinition;

void ResourceHelperHanlder::OnCreate() {
    trigger = GetNode().Get<Collider>();
    HideContents();
}

void ResourceHelperHanlder::OnEnable() {
    if (Manager) {
        Manager->OnHelperReset.Add(
            this, [this](const std::string& id, HelperAgent& helper, auto) { OnHelperReset(id, helper); });
    }
    Close();
}

void ResourceHelperHanlder::OnDisable() {
    if (Manager) Manager->OnHelperReset.Remove(this);
}

void ResourceHelperHanlder::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::player)) return;
    const bool unlocked = SavedPlayer().xpLevel >= unlockLevel;
    canvasButtonsHolder->SetActive(unlocked);
    levelObject->SetActive(!unlocked);
    ProximityPopup::SpringOpen(*canvasObj, m_AnimateDuration);
}

void ResourceHelperHanlder::Close() {
    // The contents stay until the shrinking ends, so that the pop-up does not go blank on the way.
    ProximityPopup::Shut(*canvasObj, m_AnimateDuration).OnComplete(this, [this] { HideContents(); });
}

void ResourceHelperHanlder::HideContents() {
    canvasButtonsHolder->SetActive(false);
    levelObject->SetActive(false);
}

bool ResourceHelperHanlder::HasManager() const {
    if (!Manager) Log::Warning("[HelperHandler] Manager not assigned.");
    return Manager;
}

void ResourceHelperHanlder::OnCoinBuyButtonPressed() {
    Log::Info("[HelperHandler] Gatherers are not hired for coins.");
    Close();
}

void ResourceHelperHanlder::OnTicketButtonPressed() {
    // The button can still be tapped while the pop-up shrinks.
    if (IsWorking() || !HasManager()) return;
    // Paying comes after the checks, so a tap while gatherers are working costs nothing.
    Wallet().Spend(ticket) ? StartHelper() : Close();
}

void ResourceHelperHanlder::OnAdButtonPressed() {
    if (IsWorking() || !HasManager()) return;
    AdConfiguration::instance->ShowRewarded(this, [this] {
        StartHelper();
        ReportAdWatched();
    });
}

void ResourceHelperHanlder::StartHelper() {
    // An ordinary hire would replace the unlimited session's time with its own much shorter one.
    if (unlimitedStarted || !HasManager()) return;
    // Arming comes first, so the ids are noted before the manager can report a reset for them.
    Arm();
    Manager->ActivateHelpers(helpers, durationMinutes);
}

void ResourceHelperHanlder::OnIAPPurchasedButtonPressed() {
    if (unlimitedStarted || !HasManager()) return;
    unlimitedStarted = true;
    Arm();
    for (const HelperDefinition& helper : helpers) {
        if (helper.instance) helper.instance->hideTimer = false;
    }
    Manager->ActivateHelpersUnlimitedSession(helpers);
}

void ResourceHelperHanlder::Arm() {
    // A walk home that went on would halt a gatherer who has just been hired again.
    StopAllRoutines();
    Close();
    armed.clear();
    for (const HelperDefinition& helper : helpers) {
        // A definition without an instance is never started, so no reset would strike its id off
        // and the trigger would stay disabled.
        if (!helper.id.empty() && helper.instance) armed.insert(helper.id);
    }
    trigger->SetEnabled(!IsWorking());
}

void ResourceHelperHanlder::OnHelperReset(const std::string& id, HelperAgent& helper) {
    // The event covers whichever gatherer the manager resets; an id that this station did not arm,
    // or has already struck off, is ignored.
    if (!armed.erase(id)) return;
    // The result is used unchecked, which relies on helpers still holding the ids that Arm took
    // from it.
    const Node* home = std::ranges::find(helpers, id, &HelperDefinition::id)->spawnPoint;
    Start(WalkHome(&helper, (home ? *home : GetNode()).GetPose()));
    trigger->SetEnabled(!IsWorking());
}

Routine ResourceHelperHanlder::WalkHome(Ref<HelperAgent> helper, Pose home) {
    tween::Kill(helper->GetNode());
    if (NavMeshAgent* agent = helper->agent; agent && agent->IsActiveAndEnabled()) {
        // Must stay below the 0.08 at which the wait ends, or the gatherer could halt short of it
        // and the routine would go on waiting.
        agent->stoppingDistance = 0.05f;
        agent->updateRotation = true;
        agent->isStopped = false;
        agent->SetDestination(NavMesh::SamplePosition(home.position, 0.6f).value_or(home.position));
        while (helper && agent->RemainingDistance() > 0.08f) co_await NextFrame();
        // The gatherer may have been destroyed during the wait, so this is tested before its agent
        // is used again.
        if (!helper) co_return;
        agent->isStopped = true;
        agent->ResetPath();
    } else {
        const Tween glide = tween::Move(helper->GetNode(), home.position, 0.45f);
        co_await Finished(glide);
    }
    // The walk ends only near home and facing any way, so the exact position and rotation are set
    // last.
    if (helper) helper->GetNode().SetPose(home);
}

void ResourceHelperHanlder::EnableHelper() {
    for (const HelperDefinition& helper : helpers) {
        if (helper.instance) helper.instance->GetNode().SetActive(SavedPlayer().xpLevel > 7);
    }
}

}  // namespace fairgrove
