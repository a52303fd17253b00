#include "game/foundation/widgets/ShownNearPlayer.h"

#include "engine/core/Time.h"
#include "game/foundation/camera/CameraManager.h"

namespace fairgrove {

void ShownNearPlayer::OnUpdate() {
    const Node* subject = CameraManager::instance->Subject();
    const bool isNear =
        subject && LengthSquared(subject->Position() - GetNode().Position() - center) < radius * radius;
    const float next = Clamp01(shown + (isNear ? 1 : -1) * Time::Delta() / seconds);
    if (std::exchange(shown, next) != next) panel->SetLocalScale(fullScale * shown).SetActive(shown > 0);
}

}  // namespace fairgrove
