#pragma once

#include "engine/scene/Component.h"

namespace fairgrove {

class LineRenderer;

/// Scrolls the LineRenderer on its node and gently pulses its width and opacity.
class PathLineBreathFX : public Component {
public:
    float scrollSpeed = 0.6f;  ///< Tiles a second.
    float widthBase = 0.25f;
    float widthPulseAmp = 0.06f;
    float widthPulseSpeed = 2;  ///< Cycles a second.
    bool pulseAlpha = true;
    float alphaBase = 1;
    float alphaPulseAmp = 0.25f;
    float alphaPulseSpeed = 1.5f;  ///< Cycles a second.

private:
    void OnCreate() override;
    void OnUpdate() override;

    LineRenderer* lr = nullptr;
};

}  // namespace fairgrove
