/*
 * Moves `shown` between 0 and 1 by the distance of the camera's subject, and scales the panel by
 * it.
 */
#include "game/foundation/widgets/ShownNearPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/foundation/camera/CameraManager.h"

namespace fairgrove {

void ShownNearPlayer::OnUpdate() {
    const Node* subject = CameraManager::instance->Subject();
    const auto within = [subject](Vec3 spot, float distance) {
        return LengthSquared(subject->Position() - spot) < distance * distance;
    };
    // The null check must come first, as `within` dereferences the subject. Quiet spots are
    // compared as positions in the world, while `center` is an offset from the node.
    const bool isNear =
        subject && within(GetNode().Position() + center, radius) &&
        std::ranges::none_of(quietSpots, [&](Vec3 spot) { return within(spot, quietRadius); });
    // With `seconds` at 0.2, a frame of 0.05 seconds moves `shown` by 0.25.
    const float next = Clamp01(shown + (isNear ? 1 : -1) * Time::Delta() / seconds);
    // The exchange stores the new value before the scale reads it, and an unchanged value leaves
    // the panel untouched.
    if (std::exchange(shown, next) != next) panel->SetLocalScale(fullScale * shown).SetActive(shown > 0);
}

}  // namespace fairgrove
