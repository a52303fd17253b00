#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class MeshRenderer;

/// Beside a VirtualCamera: makes whatever stands between it and the player see-through.
class CMObstructionFader : public Component {
public:
    Ref<Node> player;
    LayerMask obstructionMask =
        0;  ///< Both the collider and the renderers under it have to be on these layers.
    float sphereRadius = 0.35f;
    float hiddenFade = 0.3f;
    float visibleFade = 1;
    float fadeSpeed = 8;              ///< Per second.
    float restoreThreshold = 0.995f;  ///< From here up a thing is drawn solid.

private:
    struct RState {
        Ref<MeshRenderer> renderer;
        float current = 1;
        bool hitThisFrame = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LookFrom(Vec3 eye);
    void MarkRenderers(const Node& node);
    void Step(RState& state) const;

    std::vector<RState> _states;  ///< Of the renderers that are not fully visible.
};

}  // namespace fairgrove
