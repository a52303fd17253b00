#include "game/gathering/player/GemCollect.h"

#include "engine/physics/Collider.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/utilities/Tags.h"

namespace fairgrove {

void GemCollect::OnTriggerEnter(Collider& other) {
    // The node lives on until the end of the frame, which may hold several physics steps.
    if (!other.HasTag(tags::player) || std::exchange(collected, true)) return;
    Wallet().Add(ResourceType::Gems, kGems);
    GetNode().Destroy();
}

}  // namespace fairgrove
