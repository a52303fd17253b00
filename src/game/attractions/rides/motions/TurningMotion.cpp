/*
 * Plays a run as a single linear tween; its end and an early Stop both report through the base
 * class.
 */
#include "game/attractions/rides/motions/TurningMotion.h"

#include "engine/tween/Tweens.h"

namespace fairgrove {

void TurningMotion::Play(Action onComplete) {
    OnRideStopped = std::move(onComplete);
    const float turns = static_cast<float>(rotations);
    swingTween.Kill();
    // Two turns of 360 degrees at 10 seconds each make one tween of 720 degrees in 20 seconds.
    swingTween = tween::RotateBy(*rotationTransform, oneTurn * turns, rotationDuration * turns);
    swingTween.SetEase(Ease::Linear).OnComplete(this, [this] {
        rotationTransform->SetLocalRotation(kNoRotation);
        Stop();
    });
}

void TurningMotion::Stop() {
    swingTween.Kill();
    ReportStopped();
}

}  // namespace fairgrove
