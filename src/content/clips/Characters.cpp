/*
 * Gives an Animator its states, and the rules or triggers that choose between them, for each kind
 * of character. The player and the gatherer share one set-up whose rules read the animator's
 * values, while the operator and the visitor change state through triggers. Layer 1 adds
 * upper-body poses for the player and the visitor beside the whole-body states. None of the rules
 * or triggers added here leads to those poses.
 */
#include "content/clips/Characters.h"

#include "content/clips/FigureClips.h"

namespace fairgrove {
namespace {

constexpr int kUpperBody = 1;

Clip Stroll() { return clips::Walk(0.56f, 38); }

/// Hitting comes before moving, and moving before standing.
void AnimateAsWorker(Animator& animator, Clip gait, const char* hitting, Animator::Condition moving) {
    // The last rule holds in all cases, so standing is the fallback when neither of the others
    // does. `hitting` is kept as a bare pointer inside the rule, so its text must outlive the
    // animator, as the callers' literals do.
    animator.AddState("Idle", clips::Idle())
        .AddState("Walk", std::move(gait))
        .AddState("Hit", clips::Hit())
        .AddRule(
            "Hit", [hitting](const Animator& self) { return self.GetBool(hitting); }, 0.06f)
        .AddRule("Walk", std::move(moving))
        .AddRule("Idle", [](const Animator&) { return true; });
}

}  // namespace

void AnimateAsPlayer(Animator& animator) {
    AnimateAsWorker(animator, clips::Walk(0.44f, 55), "Hit", [](const Animator& self) {
        // Tests for nonzero and not for positive, so a negative speed on either axis walks too.
        return self.GetFloat("HorizontalSpeed") != 0 || self.GetFloat("VerticalSpeed") != 0;
    });
    animator.AddState("UpperBody.Empty", Clip(), kUpperBody)
        .AddState("UpperBody.PlayerWave", clips::WaveArm(), kUpperBody);
}

void AnimateAsGatherer(Animator& animator) {
    AnimateAsWorker(animator, clips::Walk(0.5f, 46), "IsHitting",
                    [](const Animator& self) { return self.GetFloat("Speed") > 0.1f; });
}

void AnimateAsOperator(Animator& animator) {
    animator.AddState("Idle", clips::Idle()).AddState("Wave", clips::Wave()).AddState("Walk", Stroll());
    for (const char* state : {"Idle", "Wave", "Walk"}) animator.AddTrigger(state, state, 0.15f);
}

void AnimateAsVisitor(Animator& animator) {
    animator.AddState("Idle", clips::Idle())
        .AddState("Walk", Stroll())
        .AddState("Sit", clips::Sit())
        .AddTrigger("IsWaiting", "Idle")
        .AddTrigger("Walk", "Walk")
        .AddTrigger("Sit", "Sit")
        .AddState("UpperBody.Empty", Clip(), kUpperBody)
        .AddState("UpperBody.Wave", clips::WaveArm(), kUpperBody)
        .AddState("UpperBody.Eat", clips::Snack(), kUpperBody)
        .AddState("UpperBody.Balloon", clips::HoldAloft(), kUpperBody)
        .AddState("UpperBody.IceCreamGrabbed", clips::HoldOut(), kUpperBody)
        .AddState("UpperBody.IceCreamEating", clips::Lick(), kUpperBody)
        .AddState("UpperBody.PopcornEating", clips::Snack(), kUpperBody)
        .AddState("UpperBody.PlayingGame", clips::MashButtons(), kUpperBody);
}

}  // namespace fairgrove
