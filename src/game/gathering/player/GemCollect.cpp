#include "game/gathering/player/GemCollect.h"

#include "engine/physics/Collider.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/UIFlyRouter.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void GemCollect::OnTriggerEnter(Collider& other) {
    // The node lives on until the end of the frame, which may hold several physics steps.
    if (!other.HasTag(tags::player) || std::exchange(collected, true)) return;
    Wallet().Add(ResourceType::Gems, kGems);
    // It flies to the counter from where it lay, as the notes of a cash pile fly to the player.
    if (UIFlyRouter::instance)
        UIFlyRouter::instance->StartBurstAnimation({{ResourceType::Gems, kGems}}, &GetNode());
    SoundManager::Play("gem");
    GetNode().Destroy();
}

}  // namespace fairgrove
