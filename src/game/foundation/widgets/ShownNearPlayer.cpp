#include "game/foundation/widgets/ShownNearPlayer.h"

#include "engine/core/Time.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/gathering/player/PlayerController.h"

namespace fairgrove {

void ShownNearPlayer::OnUpdate() {
    const Vec3 toPlayer = Installer().GetPlayer()->GetNode().Position() - GetNode().Position();
    const bool isNear = LengthSquared(toPlayer) < radius * radius && !CameraManager::instance->IsSpectating();
    const float next = Clamp01(shown + (isNear ? 1 : -1) * Time::Delta() / seconds);
    if (std::exchange(shown, next) != next) panel->SetLocalScale(fullScale * shown).SetActive(shown > 0);
}

}  // namespace fairgrove
