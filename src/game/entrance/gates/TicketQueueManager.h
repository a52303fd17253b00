#pragma once

#include <deque>
#include <string_view>

#include "game/entrance/gates/GateQueue.h"

namespace fairgrove {

class TicketCounterController;

/// Fills the lines at the gates, runs each head's dial, and admits one visitor at a time while the park has
/// room, the gates taking turns. Times are seconds of game time.
///
/// With two gates open a VIP joins a line now and then. At its head the VIP holds the gate until an advert
/// lets it in or its countdown runs out; those rules are in TicketQueueManagerVip.cpp.
class TicketQueueManager : public Component {
public:
    static inline Ref<TicketQueueManager> Instance;

    TicketCounterController* controller = nullptr;
    Node* spawnPoint = nullptr;  ///< Without one, visitors appear at their place in the line.
    float normalTime = 5;        ///< The dial's length; taken from the saved record.
    float boostedTime = 2;
    bool isBoosted = false;
    float queueArriveDistance = 0.2f;  ///< A head this near the gate starts its dial...
    float headStickEpsilon = 0.12f;    ///< ...which runs on this much farther out.
    float postSpawnEnableDelay = 1.5f;
    float postEnterCompactDelay = 1;
    float headSadAfterSeconds = 8;

    bool vipEnabled = true;
    float firstVipDelay = 10;  ///< From the opening of the second gate.
    float vipBlockSeconds = 90;
    float vipRespawnDelay = 90;
    float tailSpawnCooldown = 1.5f;  ///< For a gate whose VIP has given up.

    Event<VisitorAgent&> onAdmitted;

    void RegisterGateQueue(std::string gateId, std::vector<Node*> queuePoints, bool isUnlocked);
    void UnlockGate(std::string_view gateId);
    void OnVisitorExitedPark();
    /// Takes the dial's length from the saved record.
    void SetSpeed();
    void SetBoost(bool state) { isBoosted = state; }
    bool IsSecondGateOpen() const { return isGateBUnlocked; }
    const std::deque<GateQueue>& Gates() const { return allGateQueues; }

    /// The VIP in a line or in the park, if there is one.
    VisitorAgent* CurrentVIP() const { return currentVIP; }
    bool CanSpawnVIPNow() const;
    /// Shows an advert for the VIP who holds a gate. `onWatched` runs if it is seen through.
    void ShowAdForVIP(Action onWatched = {});
    void StartAdForVIP();
    void OnAdSuccess_VIP();
    void OnAdFailed_VIP();
    void ApproveVIPAtGate(std::string_view gateId);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void AssignReferences();
    static bool Ready();
    void InitializeQueue();
    GateQueue* FindGate(std::string_view gateId);
    int IndexOf(const GateQueue& gate) const;
    /// The first gate after `start`, going round, that passes `test`; -1 when none does.
    template <class Test>
    int NextGate(int start, Test test) const;
    int NextUnlockedGateIndex(int start) const;
    int NextGateWithHeadReady(int start) const;

    Routine SpawnDriver();
    Routine BackfillQueue(GateQueue* gate);
    void SpawnOneAtTail_WithVIPRules(GateQueue& gate);

    float RunDistance() const { return queueArriveDistance + headStickEpsilon; }
    float AdmitDistance() const { return RunDistance() + _softReadyStick; }
    void ProcessGateQueue(GateQueue& gate);
    void UpdateHeadMood(GateQueue& gate) const;
    /// Standing at the counter never makes a dial slower.
    float BoostedDial() const { return std::min(boostedTime, normalTime); }
    static bool CanStartDial(const VisitorAgent& head);
    void StartDial(VisitorAgent& head) const;
    /// Returns whether it did.
    bool StartDialIfDue(const GateQueue& gate) const;
    void KickHeadsIfCapacity();
    bool MayAdmitNow() const;
    void TryAdmitVisitors();
    void Admit(GateQueue& gate);
    Routine AfterEnterAndCompact(GateQueue* gate, int feeFactor);

    /// Once a second gate is open, the first VIP is due after `delay`.
    void ScheduleFirstVIP(float delay);
    bool IsVIPDue(const GateQueue& gate) const;
    VisitorAgent* SpawnVIP(Vec3 position);
    void ProcessVIPHead(GateQueue& gate);
    GateQueue* FindGateWithBlockingVIPAtFront();
    void OnVIPExitedPark(VisitorAgent& vip);

    std::deque<GateQueue> allGateQueues;  ///< Routines point into it.
    RoutineHandle _spawnDriver;
    int _rrStartIdx = 0;     ///< Where the search for a gate to spawn at begins.
    int _enterTurnIdx = -1;  ///< The gate whose turn it is to admit.
    std::int64_t _lastEnterFrame = -1;
    std::int64_t _rrLastGrantFrame = -1;
    int _rrMaxStallFrames = 10;
    float _softReadyStick = 0.02f;

    bool isGateBUnlocked = false;
    double nextVipSpawnTime = 0;
    Ref<VisitorAgent> currentVIP;
};

}  // namespace fairgrove
