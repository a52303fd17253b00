/*
 * Holds one list of backdrop images for all instances; each instance looks through it late in
 * every frame and sets its own group's alpha to 0 if a backdrop is active, or to 1 if none is.
 */
#include "game/foundation/hud/HiddenUnderDialogs.h"

#include <algorithm>
#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace fairgrove {
namespace {

std::vector<Ref<Image>>& Backdrops() { return AppLocal<std::vector<Ref<Image>>>(); }

}  // namespace

void HiddenUnderDialogs::Backdrop(Image& image) {
    // Entries whose image is gone are dropped on each registration, so the list does not grow with
    // every dialog opened.
    std::erase_if(Backdrops(), [](const Ref<Image>& each) { return !each; });
    Backdrops().emplace_back(&image);
}

void HiddenUnderDialogs::OnStart() { group = &GetNode().GetOrAdd<CanvasGroup>(); }

void HiddenUnderDialogs::OnLateUpdate() {
    const bool covered = std::ranges::any_of(Backdrops(), [](const Ref<Image>& backdrop) {
        return backdrop && backdrop->GetNode().IsActiveInHierarchy();
    });
    group->alpha = covered ? 0 : 1;
}

}  // namespace fairgrove
