#include "game/attractions/rides/motions/BoatSwing.h"

#include "engine/tween/Tweens.h"

namespace fairgrove {
namespace {

constexpr float kSettleSeconds = 0.5f;

}  // namespace

void BoatSwing::Play(Action onComplete) {
    OnRideStopped = std::move(onComplete);
    Pivot().SetLocalRotation(kNoRotation);
    playing = true;
    SwingTo(-swingAngle, swingDuration * 0.5f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        SwingTo(swingAngle, swingDuration)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    });
    rideTimer.Kill();
    rideTimer = tween::DelayedCall(*this, totalRideTime, [this] { Stop(); });
}

void BoatSwing::Stop() {
    rideTimer.Kill();
    SwingTo(0, kSettleSeconds).OnComplete(this, [this] {
        playing = false;
        ReportStopped();
        ++count;
    });
}

Tween& BoatSwing::SwingTo(float degrees, float seconds) {
    // The timer runs on through a pause, so even the opening half swing can be the one to give way.
    swingTween.Kill();
    return swingTween = tween::LocalRotate(Pivot(), Euler(degrees, 0, 0), seconds);
}

}  // namespace fairgrove
