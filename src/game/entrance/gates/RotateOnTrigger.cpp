/*
 * Plays one sequence of opening, pause and closing, about 1.45 seconds by default, and with
 * lockWhileAnimating ignores entries until it ends.
 */
#include "game/entrance/gates/RotateOnTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace fairgrove {

void RotateOnTrigger::OnTriggerEnter(Collider& other) {
    if (lockWhileAnimating && _seq.IsActive()) return;
    if (triggerTag.empty() || other.HasTag(triggerTag)) PlayTween();
}

void RotateOnTrigger::PlayTween() {
    _seq.Kill();
    // Taken from the stored rotation, not the current one, so a swing begun halfway through
    // another still closes correctly.
    const Vec3 shut = EulerAngles(_originalRot);
    _seq = tween::Sequence(GetNode())
               .Append(tween::LocalRotate(GetNode(), Euler(shut.x, targetLocalY, shut.z), rotateDuration)
                           .SetEase(ease))
               .AppendInterval(returnDelay)
               .Append(tween::LocalRotate(GetNode(), _originalRot, returnDuration).SetEase(ease));
}

void RotateOnTrigger::ResetToOriginal() {
    _seq.Kill();
    GetNode().SetLocalRotation(_originalRot);
}

}  // namespace fairgrove
