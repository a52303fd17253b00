#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class CanvasGroup;
class Image;

/// Keeps a hint to play, such as the one to drag, out of sight while a dialog's backdrop is shown, rather
/// than let it show dimmed through it. Backdrops are the images named `kBackdrop`.
class HiddenUnderDialogs : public Component {
public:
    static constexpr std::string_view kBackdrop = "Scrim";

private:
    void OnStart() override;
    void OnLateUpdate() override;

    CanvasGroup* group = nullptr;
    std::vector<Ref<Image>> backdrops;
};

}  // namespace fairgrove
