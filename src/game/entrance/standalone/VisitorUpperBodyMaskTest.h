#pragma once

#include "engine/animation/Animator.h"

namespace fairgrove {

/// A bench for trying the upper-body poses of the Animator on its node.
class VisitorUpperBodyMaskTest : public Component {
public:
    void CtxWave() { Play("UpperBody.Wave"); }
    void CtxEat() { Play("UpperBody.Eat"); }
    void CtxBalloon() { Play("UpperBody.Balloon"); }
    void CtxClear() { Play(kEmpty); }
    void DisableUpperLayer() { Character().SetLayerWeight(kLayer, 0); }
    /// Leaves the layer's weight alone.
    void ClearUpper() { Character().CrossFade(kEmpty, kFade, kLayer); }

private:
    static constexpr int kLayer = 1;
    static constexpr float kFade = 0.1f;
    static constexpr std::string_view kEmpty = "UpperBody.Empty";

    Animator& Character() const { return *GetNode().Get<Animator>(); }
    void Play(std::string_view state) {
        Character().SetLayerWeight(kLayer, 1);
        Character().CrossFade(state, kFade, kLayer);
    }
};

}  // namespace fairgrove
