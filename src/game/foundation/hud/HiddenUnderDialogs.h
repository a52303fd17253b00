#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class CanvasGroup;
class Image;

/// Keeps a hint to play, such as the one to drag, out of sight while a dialog's backdrop is shown, rather
/// than let it show dimmed through it.
class HiddenUnderDialogs : public Component {
public:
    /// Counts `image` as a dialog's backdrop, from now on and for as long as it lives.
    static void Backdrop(Image& image);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    CanvasGroup* group = nullptr;
};

}  // namespace fairgrove
