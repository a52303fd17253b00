/*
 * Decides when a VIP joins a line and how its wait at the gate ends. currentVIP and
 * nextVipSpawnTime keep a new one from coming too early. An advert pauses the countdown: success
 * approves the VIP, whom ProcessVIPHead then admits, and failure lets the countdown go on. Both
 * giving up and leaving the park end in OnVIPExitedPark, which makes way for the next VIP.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/windows/WindowsManager.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "game/progression/missions/MissionReports.h"

namespace fairgrove {
namespace {

void ShowOnHud(bool vipWaits) {
    GamePlayUI* hud = WindowsManager::Get ? WindowsManager::Get->GetWindow<GamePlayUI>() : nullptr;
    if (hud) vipWaits ? hud->ShowVIPIcon() : hud->HideVIPIcon();
}

}  // namespace

void TicketQueueManager::ScheduleFirstVIP(float delay) {
    // Takes effect once, when two gates are first found open; opening a third does not move the
    // time.
    if (isGateBUnlocked || std::ranges::count_if(allGateQueues, &GateQueue::isUnlocked) < 2) return;
    isGateBUnlocked = true;
    nextVipSpawnTime = Time::Now() + delay;
}

bool TicketQueueManager::CanSpawnVIPNow() const {
    return vipEnabled && !currentVIP && Time::Now() >= nextVipSpawnTime;
}

bool TicketQueueManager::IsVIPDue(const GateQueue& gate) const {
    // A VIP only takes the last free place: in a line with six places, five must already be
    // waiting.
    return CanSpawnVIPNow() && isGateBUnlocked && gate.queue.size() + 1 == gate.queuePoints.size();
}

VisitorAgent* TicketQueueManager::SpawnVIP(Vec3 position) {
    currentVIP = Installer().visitorPool->GetVIPVisitor(position);
    // With no VIP to be had, currentVIP stays empty, so a later spawn can try again.
    if (!currentVIP) return nullptr;
    currentVIP->MakeVIP();
    currentVIP->ExitedPark.Add(this, [this](VisitorAgent& vip) { OnVIPExitedPark(vip); });
    return currentVIP;
}

void TicketQueueManager::ProcessVIPHead(GateQueue& gate) {
    VisitorAgent& vip = *gate.Head();
    if (vip.VIPApproved()) {
        Log::Info("VIP: Approved - In Slot {} and Frame {}",
                  TrueOrFalse(gate.HeadIsWithin(queueArriveDistance)),
                  TrueOrFalse(_lastEnterFrame != Time::Frame()));
        if (gate.HeadIsWithin(AdmitDistance()) && MayAdmitNow()) Admit(gate);
    } else if (!vip.VIPIsBlocking()) {
        vip.BeginVIPGateBlock(vipBlockSeconds);
        ShowOnHud(true);
    } else if (vip.TickVIPGateBlock()) {
        // The VIP has to be out of the line before OnVIPExitedPark destroys its node, because that
        // call goes on to look at the heads of the lines.
        gate.RemoveHead();
        gate.CompactQueue();
        gate.DelaySpawns(tailSpawnCooldown);
        OnVIPExitedPark(vip);
    } else {
        vip.AdButton->SetActive(true);
    }
}

GateQueue* TicketQueueManager::FindGateWithBlockingVIPAtFront() {
    const auto found = std::ranges::find_if(
        allGateQueues, [](const GateQueue& gate) { return gate.Head() && gate.Head()->VIPIsBlocking(); });
    return found == allGateQueues.end() ? nullptr : &*found;
}

void TicketQueueManager::ShowAdForVIP(Action onWatched) {
    StartAdForVIP();
    // onWatched is captured by copy, as the advert may finish after ShowAdForVIP has returned. The
    // VIP is approved before it runs.
    const auto onReward = [this, onWatched] {
        OnAdSuccess_VIP();
        if (onWatched) onWatched();
        ReportAdWatched();
    };
    AdConfiguration::instance->ShowRewarded(this, onReward, [this] { OnAdFailed_VIP(); });
}

void TicketQueueManager::StartAdForVIP() {
    const GateQueue* gate = FindGateWithBlockingVIPAtFront();
    if (!gate) return;
    gate->Head()->PauseVIPTimer();
    gate->Head()->AdButton->SetActive(false);
}

void TicketQueueManager::OnAdSuccess_VIP() {
    if (const GateQueue* gate = FindGateWithBlockingVIPAtFront()) ApproveVIPAtGate(gate->gateId);
}

void TicketQueueManager::OnAdFailed_VIP() {
    // The gate is looked up afresh, since the line may have changed during the advert; if no VIP
    // holds one now, nothing happens.
    if (const GateQueue* gate = FindGateWithBlockingVIPAtFront()) gate->Head()->ResumeVIPTimer();
}

void TicketQueueManager::ApproveVIPAtGate(std::string_view gateId) {
    const GateQueue* gate = FindGate(gateId);
    if (!gate || !gate->Head() || !gate->Head()->VIPIsBlocking()) return;
    gate->Head()->ApproveVIPEntry();
    ShowOnHud(false);
    ReportVipApproved();
}

void TicketQueueManager::OnVIPExitedPark(VisitorAgent& vip) {
    currentVIP = nullptr;
    nextVipSpawnTime = Time::Now() + vipRespawnDelay;
    vip.GetNode().SetActive(false);
    vip.GetNode().Destroy();
    ShowOnHud(false);
    // The place at the head may have come free, so waiting heads are started and an admission is
    // tried at once.
    OnVisitorExitedPark();
}

}  // namespace fairgrove
