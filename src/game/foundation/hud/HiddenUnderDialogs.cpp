#include "game/foundation/hud/HiddenUnderDialogs.h"

#include <algorithm>

#include "engine/scene/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace fairgrove {

void HiddenUnderDialogs::OnStart() {
    group = &GetNode().GetOrAdd<CanvasGroup>();
    for (Image* image : FindAll<Image>(Inactive::Include)) {
        if (image->GetNode().name == kBackdrop) backdrops.emplace_back(image);
    }
}

void HiddenUnderDialogs::OnLateUpdate() {
    const bool covered = std::ranges::any_of(backdrops, [](const Ref<Image>& backdrop) {
        return backdrop && backdrop->GetNode().IsActiveInHierarchy();
    });
    group->alpha = covered ? 0 : 1;
}

}  // namespace fairgrove
