/*
 * Turns requests from gates and attractions into walks, poses, dials and moods. Each walk takes a
 * new move token, and its routine gives up once the token has moved on, so callbacks of replaced
 * walks are dropped. A visit begins with ResetForSpawn, goes through EnterPark to the
 * VisitorManager and closes in ExitPark, which cleans up, tells the listeners, lowers the park's
 * count and hands an ordinary visitor back to the pool.
 */
#include "game/entrance/visitors/VisitorAgent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/entrance/gates/ParkCapacity.h"
#include "game/entrance/gates/TicketQueueManager.h"
#include "game/entrance/visitors/VisitorManager.h"
#include "game/entrance/visitors/VisitorPool.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/sound/SoundManager.h"

namespace fairgrove {
namespace {

constexpr std::string_view kWalk = "Walk", kIsWaiting = "IsWaiting", kSit = "Sit";

/// Upright, facing the way that `node` does.
Quat FacingAlong(const Node& node) {
    const Vec3 forward = Normalized(Flat(node.Forward()));
    // A node that points almost straight up or down leaves no usable flat heading, so its own
    // rotation stands in.
    return LengthSquared(forward) > 1e-4f ? LookRotation(forward) : node.Rotation();
}

}  // namespace

void VisitorAgent::OnCreate() {
    // Arrival is judged against this distance plus 0.01, so with the floor a visitor has arrived
    // at 0.06 or nearer, even if the agent was set up with zero.
    agent->stoppingDistance = std::max(agent->stoppingDistance, 0.05f);
    agent->isStopped = true;
}

// Moves

void VisitorAgent::MoveTo(const Node* target, bool markAsReachedWhenDone) {
    // Bumped before the checks, so a call without a target still cancels the walk under way.
    ++_moveToken;
    if (!AgentReady() || !target) return;
    // The facing is worked out at departure and captured by value, so the callback does not need
    // the target node on arrival.
    WalkTo(*target, [this, facing = FacingAlong(*target), markAsReachedWhenDone] {
        GetNode().SetRotation(facing);
        HasReachedQueuePosition |= markAsReachedWhenDone;
    });
}

void VisitorAgent::MoveToPoint(const Node* target, Action onComplete) {
    ++_moveToken;
    if (target) WalkTo(*target, std::move(onComplete));
}

void VisitorAgent::MoveToPointHandHeld(const Node* target, Action onComplete) {
    ++_moveToken;
    if (AgentReady() && target) {
        PlayUpper("UpperBody.IceCreamGrabbed");
        WalkTo(*target, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void VisitorAgent::WalkTo(const Node& target, Action onArrival) {
    animator->SetTrigger(kWalk);
    ReleaseAgent();
    agent->SetDestination(target.Position());
    Start(WaitUntilDestinationReached(_moveToken, std::move(onArrival)));
}

Routine VisitorAgent::WaitUntilDestinationReached(unsigned token, Action onArrival) {
    // A newer move or a disabled agent ends the loop without running the callback.
    while (token == _moveToken && AgentReady()) {
        if (agent->RemainingDistance() <= agent->stoppingDistance + 0.01f) {
            // Halting comes before the callback, which may start the next walk; the other way
            // round, Halt would wipe the new path.
            Halt();
            if (onArrival) onArrival();
            co_return;
        }
        co_await NextFrame();
    }
}

void VisitorAgent::ReleaseAgent() {
    // SitOnSeat leaves the agent disabled, so a walk that starts from a seat has to enable it
    // first.
    agent->SetEnabled(true);
    agent->isStopped = false;
}

void VisitorAgent::Halt() {
    agent->isStopped = true;
    agent->ResetPath();
    animator->SetTrigger(kIsWaiting);
}

void VisitorAgent::SitOnSeat(Node& seat) {
    ++_moveToken;
    // While the agent is off AgentReady is false, so MoveTo does nothing beyond bumping the token.
    // MoveToPoint and MoveToExitPoint do not ask, and can fetch a visitor off a seat.
    agent->SetEnabled(false);
    Node& place = seat.Children().empty() ? seat : *seat.Children().front();
    GetNode().SetParent(place, false);
    GetNode().SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
    animator->SetTrigger(kSit);
}

void VisitorAgent::MoveToExitPoint(const Node* exitPoint, bool isStall) {
    constexpr float kHappySeconds = 8;
    ShowHappyEmoji(kHappySeconds);
    if (!isStall) animator->SetTrigger(kWalk);
    // A rider who is taken off a seat can bring its scale along.
    GetNode().SetLocalScale(1);
    ReleaseAgent();
    exitWatchdog.Begin(*agent, exitPoint);
    Start(WalkOut(++_moveToken));
}

Routine VisitorAgent::WalkOut(unsigned token) {
    do {
        co_await NextFrame();
        // Checked after the yield, because another move may have begun during the frame; the
        // watchdog then belongs to that one.
        if (token != _moveToken) co_return;
    } while (!exitWatchdog.ExitUpdate(*agent));
    ExitPark();
}

void VisitorAgent::PlayUpper(std::string_view fullPath) {
    animator->SetLayerWeight(upperBodyLayer, 1);
    animator->CrossFade(fullPath, fade, upperBodyLayer);
}

void VisitorAgent::ClearUpper() { animator->CrossFade(stEmpty, fade, upperBodyLayer); }

// The dial

void VisitorAgent::ResetTimer() {
    timer = targetTime = 0;
    isTiming = readyToEnter = false;
    HideDial();
}

void VisitorAgent::StartTimer(float duration) {
    targetTime = duration;
    isTiming = true;
}

void VisitorAgent::TickTimer(float delta) {
    if (!isTiming) return;
    timer += delta;
    // With a target of 4 and 1 second already run, a tick of 0.5 fills the dial to 1.5 / 4 =
    // 0.375. A target of zero never reaches the division and makes the visitor ready on the first
    // tick.
    if (timer < targetTime) return ShowDial(*fillBar, timer / targetTime);
    isTiming = false;
    readyToEnter = true;
    HideDial();
}

void VisitorAgent::ShowDial(Image& fill, float amount) {
    dialBg->SetActive(true);
    fill.fillAmount = amount;
}

void VisitorAgent::HideDial() {
    dialBg->SetActive(false);
    fillBar->fillAmount = 0;
    if (vipTimerRadial) vipTimerRadial->fillAmount = 0;
}

void VisitorAgent::AssignQueueIndex(int index) {
    // The exchange stores the new index and compares the old one, so assigning the same place
    // again leaves a running dial alone. After ResetQueueState the index is -1, and the next real
    // place counts as new.
    if (std::exchange(queueIndex, index) == index) return;
    ResetTimer();
    HasReachedQueuePosition = false;
}

void VisitorAgent::ResetQueueState() {
    isQueued = false;
    queueIndex = -1;
}

// Moods

void VisitorAgent::StartHeadWaitMood(float seconds) {
    _moodRoutine = Restart(_moodRoutine, CoHeadWaitMood(seconds < 0 ? defaultSadAfterSeconds : seconds));
}

Routine VisitorAgent::CoHeadWaitMood(float seconds) {
    Log::Info("Emoji: CoHeadWaitMood");
    ShowEmoji(nullptr);
    co_await Seconds(seconds);
    Log::Info("Emoji:{} timeup {}", GetNode().name, TrueOrFalse(isTiming));
    ShowEmoji(sadEmoji);
}

void VisitorAgent::ResetHeadWaitMood() {
    Log::Info("Emoji: {} ResetHeadWaitMood", GetNode().name);
    _moodRoutine.Stop();
    ShowEmoji(nullptr);
}

void VisitorAgent::ShowHappyEmoji(float seconds) {
    _moodRoutine.Stop();
    // This routine is not kept in _moodRoutine, so ResetHeadWaitMood hides the face but does not
    // end the wait; StopEverything does.
    Start(CoHappy(seconds));
}

Routine VisitorAgent::CoHappy(float seconds) {
    ShowEmoji(happyEmoji);
    co_await Seconds(seconds);
    // Hides the happy face alone, so that a sad one shown in the meantime stays up.
    happyEmoji->SetActive(false);
}

void VisitorAgent::ShowEmoji(const Node* emoji) {
    // A null argument matches neither face and hides both.
    for (Node* each : {happyEmoji, sadEmoji}) each->SetActive(each == emoji);
}

// The visit

void VisitorAgent::ResetForSpawn(Vec3 position, Quat rotation) {
    StopEverything();
    _exiting = isVIP = vipApproved = false;
    vipCountdown.End();
    GetNode().SetLocalScale(1).SetRotation(rotation);
    animator->SetEnabled(true);
    animator->Rebind();
    agent->SetEnabled(true);
    // If the agent cannot be placed now, one more attempt follows on the next frame.
    if (!PlaceOnMesh(position)) Start(FinalizeNavNextFrame(position));
    if (AdButton) AdButton->SetActive(false);
}

bool VisitorAgent::PlaceOnMesh(Vec3 place) {
    constexpr float kSearchRadius = 5;
    // With no mesh within the radius, the warp is tried at the raw place.
    return agent->Warp(NavMesh::SamplePosition(place, kSearchRadius).value_or(place));
}

Routine VisitorAgent::FinalizeNavNextFrame(Vec3 place) {
    co_await NextFrame();
    // A path means that the visitor has already been sent off, and a warp would pull it back to
    // the start.
    if (!agent->HasPath()) PlaceOnMesh(place);
}

void VisitorAgent::EnterPark(const Action& onComplete) {
    // The gate's state has to be cleared first: AssignVisitorToRide can put the visitor into a new
    // line at once, and a later reset would wipe that.
    LeaveLine();
    SoundManager::Play("entry");
    if (onComplete) onComplete();
    GameInstaller::Instance ? Installer().visitorManager->AssignVisitorToRide(*this) : DriftAway();
}

void VisitorAgent::DriftAway() {
    constexpr float kSeconds = 2;
    Log::Info("Moving");
    agent->SetEnabled(false);
    animator->SetTrigger(kWalk);
    tween::Move(GetNode(), kForward, kSeconds).OnComplete(this, [this] {
        Log::Info("Moving Done");
        GetNode().Destroy();
    });
}

void VisitorAgent::ExitPark() {
    // Later calls stop here, so the park's count falls once per visit; ResetForSpawn arms the flag
    // again.
    if (std::exchange(_exiting, true)) return;
    StopEverything();
    LeaveLine();
    ClearUpper();
    // Raised before the pool takes the visitor, so listeners still find it active and with its
    // isVIP flag intact.
    ExitedPark.Raise(*this);
    Installer().parkCapacity->OnVisitorExit();
    if (!isVIP) Installer().visitorPool->ReturnVisitor(*this);
}

void VisitorAgent::PrepareForPool() {
    StopEverything();
    animator->SetEnabled(false);
}

void VisitorAgent::LeaveLine() {
    ResetHeadWaitMood();
    ResetTimer();
    ResetQueueState();
    HasReachedQueuePosition = false;
}

void VisitorAgent::StopEverything() {
    ++_moveToken;
    tween::Kill(GetNode());
    StopAllRoutines();
    Halt();
    for (const auto* props : {&baloonItem, &popCornItem, &iceCreamItem}) {
        for (Node* prop : *props) prop->SetActive(false);
    }
}

// As a VIP

void VisitorAgent::MakeVIP() {
    Log::Info("Marked VIP");
    isVIP = true;
    vipIcon->SetActive(true);
}

void VisitorAgent::BeginVIPGateBlock(float seconds) {
    if (!isVIP) return;
    vipCountdown.Begin(seconds);
    ShowDial(*vipTimerRadial, 1);
}

bool VisitorAgent::TickVIPGateBlock() {
    if (!VIPIsBlocking()) return false;
    ShowDial(*vipTimerRadial, vipCountdown.FractionLeft());
    // Running out does not end the block: unless paused, this stays true on each call until
    // ApproveVIPEntry or ResetForSpawn ends the countdown.
    return vipCountdown.Tick();
}

void VisitorAgent::ApproveVIPEntry() {
    if (!isVIP) return;
    vipApproved = true;
    vipCountdown.End();
    HideDial();
    vipIcon->SetActive(false);
    AdButton->SetActive(false);
}

void VisitorAgent::OnADButtonClick() { TicketQueueManager::Instance->ShowAdForVIP(); }

}  // namespace fairgrove
