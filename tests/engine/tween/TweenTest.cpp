/*
 * Drives tweens through app frames of a tenth of a second and checks the node's position, its
 * scale and the number of completion callbacks. A test starts tweens on the shared node, lets Run
 * advance the app and reads the state between runs, so each expected value belongs to one moment
 * on the tween's clock.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {
namespace {

struct Tweens : testing::Test {
    void Run(int tenths) {
        for (int i = 0; i < tenths; ++i) app.Step(0.1);
    }
    float X() const { return node.LocalPosition().x; }
    Tween MoveTo(float x, float seconds) { return tween::Move(node, {x, 0, 0}, seconds); }

    App app;
    Node& node = app.Scene().AddChild("node");
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(Tweens, EaseOutOnGameTimeAndCompleteOnce) {
    const Tween move = MoveTo(8, 1).OnComplete(&node, count);
    // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, which is 6 of
    // 8.
    Run(5);
    EXPECT_NEAR(X(), 6, 1e-4);
    Time::SetScale(0);
    Run(20);
    EXPECT_TRUE(move.IsActive());
    Time::SetScale(1);
    Run(5);
    EXPECT_EQ(X(), 8);
    Run(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequenceStartsEachStepFromWhereTheLastEnded) {
    tween::Sequence(node)
        .Append(MoveTo(4, 0.2f))
        .AppendInterval(0.2f)
        .Append(MoveTo(0, 0.4f).SetEase(Ease::Linear).OnComplete(&node, count))
        .Join(tween::Scale(node, 3, 0.2f));
    // At 0.3 s the interval holds x at 4; at 0.6 s the linear way back is half done, so x is 2.
    Run(3);
    EXPECT_EQ(X(), 4);
    Run(3);
    EXPECT_NEAR(X(), 2, 1e-4);
    EXPECT_NEAR(node.LocalScale().x, 3, 1e-4);
    EXPECT_EQ(completions, 0);
    Run(9);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AnEndlessYoyoSwingsUntilItIsKilledByTarget) {
    const Tween swing = MoveTo(10, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    // After 3.3 s the fourth pass is running back from 10, so x is 7.
    Run(33);
    EXPECT_NEAR(X(), 7, 1e-3);
    tween::Kill(node, true);
    Run(3);
    EXPECT_NEAR(X(), 7, 1e-3);
    EXPECT_FALSE(swing.IsActive());
}

TEST_F(Tweens, NothingRunsForADestroyedTargetOrOwner) {
    Node &target = app.Scene().AddChild("target"), &owner = app.Scene().AddChild("owner");
    tween::Scale(target, 2, 0.5f).OnComplete(&node, count);
    // The moved node lives on; the destroyed owner alone silences this completion.
    MoveTo(1, 0.5f).OnComplete(&owner, count);
    tween::Sequence(node).AppendInterval(0.3f).Append(tween::Scale(target, 2, 0.1f).OnComplete(&node, count));
    target.Destroy();
    owner.Destroy();
    Run(10);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ACompletionMayKillAndStartTweensOnItsOwnTarget) {
    MoveTo(1, 0.1f).OnComplete(&node, [this] {
        // Finishes the nine-second scale at once and counts it, hence 1 + 100 completions.
        tween::Kill(node, true);
        for (int i = 0; i < 100; ++i) MoveTo(5, 0.1f).OnComplete(&node, count);
    });
    tween::Scale(node, 2, 9).OnComplete(&node, count);
    Run(3);
    EXPECT_EQ(node.LocalScale().x, 2);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(completions, 101);
}

}  // namespace
}  // namespace fairgrove
