#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class CanvasGroup;
class MeshRenderer;
class RectTransform;

/// On a sign that stands in the world, which cannot slide as a world panel does: fades it while the
/// screen's edge, or what the interface keeps at the sides and along the top and bottom, cuts it, so that
/// it is read whole or not at all.
class FadeWhileCut : public Component {
public:
    /// What must show whole, frame and all.
    RectTransform* outline = nullptr;
    /// Fades what is painted on the sign.
    CanvasGroup* fader = nullptr;
    /// The sign's own models, which fade with it.
    std::vector<MeshRenderer*> renderers;

private:
    void OnLateUpdate() override;
};

}  // namespace fairgrove
