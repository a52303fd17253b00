#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/entrance/visitors/ExitWatchdog.h"
#include "game/entrance/visitors/VipCountdown.h"

namespace fairgrove {

class Animator;
class Image;

/// One visitor: the moves, poses and moods that gates and attractions put together into a visit.
/// Ordinary visitors are pooled and a VIP is destroyed after its visit, so hold one by Ref.
class VisitorAgent : public Component {
public:
    static constexpr int kVipFactor = 4;  ///< A VIP pays this many times every price.

    NavMeshAgent* agent = nullptr;
    Animator* animator = nullptr;
    int upperBodyLayer = 1;
    float fade = 0.1f;  ///< Seconds that a change of upper-body pose takes.
    std::string stEmpty = "UpperBody.Empty";
    ExitWatchdog exitWatchdog;

    Node* dialBg = nullptr;
    Image* fillBar = nullptr;
    Node* happyEmoji = nullptr;
    Node* sadEmoji = nullptr;
    float defaultSadAfterSeconds = 8;
    /// Hand-held props, one for each stall level. An ice cream's children are cone, scoop and sprinkles.
    std::vector<Node*> popCornItem, iceCreamItem, baloonItem;

    // Only the VIP's template has these.
    Image* vipTimerRadial = nullptr;
    Node* vipIcon = nullptr;
    Node* AdButton = nullptr;

    bool isVIP = false;
    bool isQueued = false;  ///< In an attraction's line.
    bool HasReachedQueuePosition = false;
    const Node* TargetQueuePoint = nullptr;
    /// Raised once a visit, before the park's count falls.
    Event<VisitorAgent&> ExitedPark;

    // Moves. A newer one always wins, and the older one's callback never runs.

    /// Walks to a place in a line and faces along it.
    void MoveTo(const Node* target, bool markAsReachedWhenDone);
    void MoveToPoint(const Node* target, Action onComplete);
    /// With a cone in hand. Completes at once when it cannot walk.
    void MoveToPointHandHeld(const Node* target, Action onComplete);
    /// Rides along on the seat's first child.
    void SitOnSeat(Node& seat);
    /// Always ends in ExitPark. With `isStall` the caller has started the walking animation.
    void MoveToExitPoint(const Node* exitPoint, bool isStall = false);
    bool AgentReady() const { return IsActiveAndEnabled() && agent->IsEnabled(); }

    void PlayUpper(std::string_view fullPath);
    void ClearUpper();

    // The dial at the gate

    void ResetTimer();
    /// Keeps the time that has already run.
    void StartTimer(float duration);
    void TickTimer(float delta);
    /// A new place in the gate's line resets the dial.
    void AssignQueueIndex(int index);
    bool IsReadyToEnter() const { return readyToEnter; }
    bool IsTimerRunning() const { return isTiming; }
    bool IsQueued() const { return isQueued; }
    void SetQueued(bool queued) { isQueued = queued; }
    void ResetQueueState();

    // Moods

    /// Turns sad after `seconds`; a negative time means the default.
    void StartHeadWaitMood(float seconds);
    void ResetHeadWaitMood();
    void ShowHappyEmoji(float seconds);

    // The visit

    void ResetForSpawn(Vec3 position, Quat rotation);
    void EnterPark(const Action& onComplete = {});
    /// Frees the visitor's place in the park, once.
    void ExitPark();
    void PrepareForPool();

    // As a VIP

    void MakeVIP();
    void BeginVIPGateBlock(float seconds);
    /// True when the countdown has run out.
    bool TickVIPGateBlock();
    void PauseVIPTimer() { vipCountdown.Pause(); }
    void ResumeVIPTimer() { vipCountdown.Resume(); }
    void ApproveVIPEntry();
    void OnADButtonClick();
    bool IsVIP() const { return isVIP; }
    int RevenueMultiplier() const { return isVIP ? kVipFactor : 1; }
    bool VIPIsBlocking() const { return vipCountdown.IsBlocking(); }
    bool VIPTimerPaused() const { return vipCountdown.IsPaused(); }
    bool VIPApproved() const { return vipApproved; }

private:
    void OnCreate() override;
    void OnDisable() override { ++_moveToken; }

    void ReleaseAgent();
    void Halt();
    void WalkTo(const Node& target, Action onArrival);
    Routine WaitUntilDestinationReached(unsigned token, Action onArrival);
    Routine WalkOut(unsigned token);
    bool PlaceOnMesh(Vec3 place);
    Routine FinalizeNavNextFrame(Vec3 place);
    Routine CoHeadWaitMood(float seconds);
    Routine CoHappy(float seconds);
    void ShowEmoji(const Node* emoji);
    void ShowDial(Image& fill, float amount);
    void HideDial();
    void LeaveLine();
    /// The whole visit in a scene that has no park.
    void DriftAway();
    /// Ends every move, mood and tween, and empties the hands.
    void StopEverything();

    float timer = 0, targetTime = 0;
    bool isTiming = false;
    bool readyToEnter = false;
    int queueIndex = -1;
    VipCountdown vipCountdown;
    bool vipApproved = false;
    unsigned _moveToken = 0;  ///< Bumped by every move; the waits of older ones end when they see it.
    RoutineHandle _moodRoutine;
    bool _exiting = false;
};

}  // namespace fairgrove
