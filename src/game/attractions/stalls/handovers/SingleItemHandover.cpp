/*
 * Takes a customer from the stand point to his leaving with one item. Play sends him there, Stand
 * waits and starts the toss, and Complete swaps the stall's item for his own prop, sends him off
 * and reports through Stop. All customers share `handoverTween`, so a toss under way holds back
 * the next.
 */
#include "game/attractions/stalls/handovers/SingleItemHandover.h"

#include "engine/tween/Tweens.h"
#include "game/entrance/visitors/VisitorAgent.h"

namespace fairgrove {
namespace {

constexpr float kJumpHeight = 0.35f;
constexpr float kJumpSeconds = 0.35f;
constexpr float kShowSeconds = 0.1f;

}  // namespace

void SingleItemHandover::Play(Action onComplete) {
    OnStallAnimComplete = std::move(onComplete);
    if (!visitorAgent) return;
    // Keeps its own reference to the visitor, because `visitorAgent` may name another by the time
    // he arrives.
    visitorAgent->MoveToPoint(standPoint, [this, visitor = visitorAgent] {
        visitor->GetNode().SetRotation(standPoint->Rotation());
        Start(Stand(visitor));
    });
}

void SingleItemHandover::Stop() {
    // Finishes the tween instead of dropping it, so that Complete still runs. Complete calls Stop
    // in turn, but the base empties the action before calling it.
    handoverTween.Kill(true);
    StallHandover::Stop();
}

Routine SingleItemHandover::Stand(Ref<VisitorAgent> visitor) {
    BeforeWait(*visitor);
    co_await Seconds(standIdleDelay);
    while (IsPlaying()) co_await NextFrame();
    if (!visitor) co_return;
    AfterWait(*visitor);
    Node* item = ForLevel(StallItems());
    handoverTween = Toss(item).OnComplete(this, [this, item, visitor] { Complete(item, visitor); });
}

Tween SingleItemHandover::Toss(Node* item) {
    if (item && fromStall) item->SetPose(fromStall->GetPose());
    if (item) item->SetActive(true);
    // With nothing to move or nowhere to go, a plain interval takes the place of the jump, so
    // Complete still follows.
    if (!item || !toVisitor) return tween::Sequence(*this).AppendInterval(kShowSeconds);
    return tween::Jump(*item, toVisitor->Position(), kJumpHeight, 1, kJumpSeconds);
}

void SingleItemHandover::Complete(Node* item, VisitorAgent* visitor) {
    // The toss moved the item away; this puts it back at its parent's origin for the next
    // customer.
    if (item) item->SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetActive(false);
    if (visitor) {
        if (Node* prop = ForLevel(PropsOf(*visitor))) prop->SetActive(true);
        SendAway(*visitor, leavingPose);
    }
    Stop();
}

}  // namespace fairgrove
