/*
 * Swings one Euler axis of the node between its resting angle and targetAngle for as long as it is
 * enabled.
 */
#include "game/foundation/hud/HandPingPong.h"

#include "engine/tween/Tweens.h"

namespace fairgrove {

void HandPingPong::OnEnable() {
    Vec3 target = startEuler = EulerAngles(GetNode().LocalRotation());
    target[axis] = targetAngle;
    rocking = tween::LocalRotate(GetNode(), Euler(target), toDuration)
                  .SetEase(ease)
                  .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void HandPingPong::OnDisable() {
    rocking.Kill();
    // Without this the next OnEnable would record a half-swung angle as the resting one, and the
    // hand would drift.
    GetNode().SetLocalRotation(Euler(startEuler));
}

}  // namespace fairgrove
