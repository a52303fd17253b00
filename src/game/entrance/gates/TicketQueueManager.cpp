/*
 * Moves visitors through stages that share one list of gates. SpawnDriver and BackfillQueue add
 * them at the tail, the frame update runs the dials of ordinary heads, and Admit takes a ready
 * head off its line, leaving the fee and the closing up to a delayed routine. _enterTurnIdx says
 * whose turn it is, and _lastEnterFrame limits admissions to one a frame. A gate must be
 * registered before it can be unlocked.
 */
#include "game/entrance/gates/TicketQueueManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/entrance/cash/TicketCashPile.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/gates/SavedCounter.h"
#include "game/entrance/gates/TicketCounterController.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {
namespace {

bool HasRoom() { return Installer().parkCapacity->CanAcceptVisitor(); }

bool IsUnapprovedVIP(const VisitorAgent& visitor) { return visitor.isVIP && !visitor.VIPApproved(); }

}  // namespace

void TicketQueueManager::OnCreate() {
    Instance = this;
    AssignReferences();
}

void TicketQueueManager::AssignReferences() {
    if (!GameInstaller::Instance) return Log::Error("[TQM] GameInstaller missing");
    SetSpeed();
}

void TicketQueueManager::OnEnable() {
    EventManager::StartListening(EventsName::OnTicketCounterSpawned, this, [this] { InitializeQueue(); });
}

void TicketQueueManager::OnDisable() {
    EventManager::StopListening(EventsName::OnTicketCounterSpawned, this);
}

void TicketQueueManager::OnUpdate() {
    if (!Ready()) return;
    // Dials run before the admission below, so a head whose dial ends in this frame can still
    // enter in it.
    for (GateQueue& gate : allGateQueues) ProcessGateQueue(gate);
    TryAdmitVisitors();
}

bool TicketQueueManager::Ready() {
    return GameInstaller::Instance && Installer().parkCapacity && Installer().visitorPool;
}

void TicketQueueManager::SetSpeed() {
    // A dial of no length would never advance while it is boosted.
    constexpr float kShortestDial = 0.1f;
    normalTime = std::max(kShortestDial, SavedCounter().entrySpeed);
}

// Gates

void TicketQueueManager::RegisterGateQueue(std::string gateId, std::vector<Node*> queuePoints,
                                           bool isUnlocked) {
    // Adding at the end of a deque leaves references to its elements valid, which the routines
    // holding a GateQueue pointer depend on.
    allGateQueues.push_back({std::move(gateId), std::move(queuePoints), isUnlocked});
    Log::Info("Registering Gate");
}

void TicketQueueManager::InitializeQueue() {
    constexpr float kFirstVipAfterStart = 3;
    AssignReferences();
    if (!Ready()) return;
    Log::Info("Initializing Queue");
    // Stays -1 when no gate is open yet; UnlockGate then gives the turn to the first gate it
    // opens.
    _enterTurnIdx = NextGate(-1, std::mem_fn(&GateQueue::isUnlocked));
    _rrStartIdx = std::max(_enterTurnIdx, 0);
    ScheduleFirstVIP(kFirstVipAfterStart);
    _spawnDriver = Restart(_spawnDriver, SpawnDriver());
}

void TicketQueueManager::UnlockGate(std::string_view gateId) {
    GateQueue* gate = FindGate(gateId);
    // The exchange marks the gate open and tells whether it already was, so unlocking it twice
    // starts no second backfill.
    if (!gate || std::exchange(gate->isUnlocked, true)) return;
    // Comes after the gate is marked open, since ScheduleFirstVIP counts the open gates.
    ScheduleFirstVIP(firstVipDelay);
    if (_enterTurnIdx < 0) _enterTurnIdx = IndexOf(*gate);
    Start(BackfillQueue(gate));
    if (!_spawnDriver.IsRunning()) _spawnDriver = Start(SpawnDriver());
}

GateQueue* TicketQueueManager::FindGate(std::string_view gateId) {
    const auto found = std::ranges::find(allGateQueues, gateId, &GateQueue::gateId);
    return found == allGateQueues.end() ? nullptr : &*found;
}

int TicketQueueManager::IndexOf(const GateQueue& gate) const {
    return NextGate(-1, [&gate](const GateQueue& each) { return &each == &gate; });
}

// Tries each gate once, with start itself last: for three gates, start 1 gives the order 2, 0, 1
// and start -1 gives 0, 1, 2. A start below -1 would make the index negative. With no gates the
// loop does not run, so there is no division by zero.
template <class Test>
int TicketQueueManager::NextGate(int start, Test test) const {
    const int count = static_cast<int>(allGateQueues.size());
    for (int step = 1; step <= count; ++step) {
        if (const int index = (start + step) % count; test(allGateQueues[index])) return index;
    }
    return -1;
}

int TicketQueueManager::NextUnlockedGateIndex(int start) const {
    const int next = NextGate(start, std::mem_fn(&GateQueue::isUnlocked));
    return next >= 0 ? next : start;
}

int TicketQueueManager::NextGateWithHeadReady(int start) const {
    const int ready = NextGate(start, [this](const GateQueue& gate) {
        return gate.HeadIsWithin(RunDistance()) && gate.Head()->IsReadyToEnter();
    });
    if (ready >= 0) return ready;
    const int dialling = NextGate(start, [this](const GateQueue& gate) {
        return gate.HeadIsWithin(AdmitDistance()) && gate.Head()->IsTimerRunning() && HasRoom();
    });
    return dialling >= 0 ? dialling : NextUnlockedGateIndex(start);
}

// Filling the lines

Routine TicketQueueManager::SpawnDriver() {
    constexpr float kLookAgainAfter = 0.1f;
    for (;;) {
        // One is taken off because NextGate begins after its start. With two gates, a spawn at
        // gate 1 stores 2, the next search starts from 1, and gate 0 is tried first.
        const int index = NextGate(_rrStartIdx - 1, std::mem_fn(&GateQueue::WantsVisitor));
        if (index >= 0) {
            SpawnOneAtTail_WithVIPRules(allGateQueues[index]);
            _rrStartIdx = index + 1;
        }
        co_await Seconds(index >= 0 ? postSpawnEnableDelay : kLookAgainAfter);
    }
}

// Works beside SpawnDriver for a newly opened gate and ends once the line is full. A busy gate is
// waiting to close up after an admission, so nobody is added until that is done.
Routine TicketQueueManager::BackfillQueue(GateQueue* gate) {
    while (!gate->IsFull()) {
        if (gate->busy) {
            co_await NextFrame();
        } else {
            SpawnOneAtTail_WithVIPRules(*gate);
            co_await Seconds(postSpawnEnableDelay);
        }
    }
}

void TicketQueueManager::SpawnOneAtTail_WithVIPRules(GateQueue& gate) {
    // The queue's size is the index of the first free place, so with three waiting the newcomer
    // appears at queuePoints[3]. The gate must therefore not be full.
    const Vec3 position = (spawnPoint ? spawnPoint : gate.queuePoints[gate.queue.size()])->Position();
    VisitorAgent* visitor =
        IsVIPDue(gate) ? SpawnVIP(position) : Installer().visitorPool->GetVisitor(position);
    if (visitor) gate.Join(*visitor);
    gate.DelaySpawns(postSpawnEnableDelay);
}

// The heads of the lines

void TicketQueueManager::ProcessGateQueue(GateQueue& gate) {
    gate.DropMissing();
    VisitorAgent* head = gate.Head();
    if (!head) return;
    if (head->isVIP) return ProcessVIPHead(gate);

    UpdateHeadMood(gate);
    if (!StartDialIfDue(gate) && HasRoom() && gate.HeadIsWithin(RunDistance()))
        head->TickTimer(Time::Delta() * (isBoosted ? normalTime / BoostedDial() : 1));

    if (!head->IsReadyToEnter() || !MayAdmitNow()) return;
    // While no turn is set, whichever gate is processed first with a ready head may go.
    if (_enterTurnIdx < 0 || _enterTurnIdx == IndexOf(gate)) Admit(gate);
}

void TicketQueueManager::UpdateHeadMood(GateQueue& gate) const {
    VisitorAgent* head = gate.Head();
    const bool full = !HasRoom();
    // headToldFull is the head last told that the park is full, so the mood calls are made only on
    // a change. A new head that comes up in a full park differs from it and is told in its turn.
    if (full == (gate.headToldFull == head)) return;
    full ? head->StartHeadWaitMood(headSadAfterSeconds) : head->ResetHeadWaitMood();
    gate.headToldFull = full ? head : nullptr;
}

bool TicketQueueManager::StartDialIfDue(const GateQueue& gate) const {
    if (!gate.HeadIsWithin(queueArriveDistance) || !CanStartDial(*gate.Head())) return false;
    gate.Head()->ResetHeadWaitMood();
    StartDial(*gate.Head());
    return true;
}

bool TicketQueueManager::CanStartDial(const VisitorAgent& head) {
    // Excluding running and finished dials lets this be asked again each frame without starting a
    // dial over.
    return HasRoom() && !head.isVIP && !head.IsTimerRunning() && !head.IsReadyToEnter();
}

void TicketQueueManager::StartDial(VisitorAgent& head) const {
    head.StartTimer(isBoosted ? BoostedDial() : normalTime);
}

void TicketQueueManager::KickHeadsIfCapacity() {
    for (const GateQueue& gate : allGateQueues) StartDialIfDue(gate);
}

void TicketQueueManager::OnVisitorExitedPark() {
    Log::Info("Called From ParkCapacity");
    KickHeadsIfCapacity();
    TryAdmitVisitors();
}

// Admission

bool TicketQueueManager::MayAdmitNow() const { return HasRoom() && _lastEnterFrame != Time::Frame(); }

void TicketQueueManager::TryAdmitVisitors() {
    // A turn that brings no grant here for too long is moved on. With a grant in frame 100 and a
    // limit of 10, that happens in frame 111, and the count then starts again. Until the first
    // grant the value is -1 and the check rests.
    if (_rrLastGrantFrame >= 0 && Time::Frame() - _rrLastGrantFrame > _rrMaxStallFrames) {
        _enterTurnIdx = NextUnlockedGateIndex(std::max(_enterTurnIdx, 0));
        _rrLastGrantFrame = Time::Frame();
    }
    // The bound ends the search even if an unapproved VIP heads each line, and it keeps an empty
    // list from being indexed.
    for (std::size_t tries = 0; tries < allGateQueues.size() && HasRoom(); ++tries) {
        const int index = NextGateWithHeadReady(std::max(_enterTurnIdx, 0));
        GateQueue& gate = allGateQueues[index];
        if (gate.Head() && IsUnapprovedVIP(*gate.Head())) {
            // The waiting VIP holds only its own gate; the turn goes on to the next open one.
            _enterTurnIdx = NextUnlockedGateIndex(index);
            continue;
        }
        if (!gate.HeadIsWithin(AdmitDistance())) return;
        if (CanStartDial(*gate.Head())) StartDial(*gate.Head());
        if (!gate.Head()->IsReadyToEnter() || !MayAdmitNow()) return;
        _rrLastGrantFrame = Time::Frame();
        Admit(gate);
    }
}

void TicketQueueManager::Admit(GateQueue& gate) {
    VisitorAgent& visitor = *gate.Head();
    _lastEnterFrame = Time::Frame();
    // Keeps BackfillQueue from adding to this line until AfterEnterAndCompact has closed it up.
    gate.busy = true;
    gate.RemoveHead();
    // Done before the next turn is chosen, because that choice asks whether the park has room.
    Installer().parkCapacity->RegisterEntry();
    visitor.EnterPark();
    _enterTurnIdx = NextGateWithHeadReady(IndexOf(gate));
    // The multiplier is read now, so the delayed routine needs no reference to the visitor.
    Start(AfterEnterAndCompact(&gate, visitor.RevenueMultiplier()));
    onAdmitted.Raise(visitor);
}

Routine TicketQueueManager::AfterEnterAndCompact(GateQueue* gate, int feeFactor) {
    co_await Seconds(postEnterCompactDelay);
    // Without a controller no fee is paid. The product is formed in 64 bits because, for example,
    // 2,000,000,000 times 2 does not fit in 32.
    if (controller)
        controller->ticketCashPile->AddMoney(Saturate(std::int64_t{SavedCounter().parkEntryFee} * feeFactor));
    gate->CompactQueue();
    gate->DelaySpawns(postEnterCompactDelay);
    gate->busy = false;
    TryAdmitVisitors();
}

}  // namespace fairgrove
