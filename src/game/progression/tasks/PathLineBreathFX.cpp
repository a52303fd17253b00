/*
 * Each frame scrolls the line's texture and swings its width and opacity around their base values
 * on sine waves.
 */
#include "game/progression/tasks/PathLineBreathFX.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/LineRenderer.h"

namespace fairgrove {
namespace {

float Wave(float cyclesPerSecond) {
    return static_cast<float>(std::sin(2.0 * kPi * cyclesPerSecond * Time::Now()));
}

}  // namespace

void PathLineBreathFX::OnCreate() { lr = GetNode().Get<LineRenderer>(); }

void PathLineBreathFX::OnUpdate() {
    lr->textureOffset = glm::fract(lr->textureOffset + scrollSpeed * Time::Delta());
    lr->widthMultiplier = std::max(0.01f, widthBase + widthPulseAmp * Wave(widthPulseSpeed));
    // The amplitude is halved and the result clamped: the defaults give 1 ± 0.125, so opacity
    // moves between 0.875 and 1.
    if (pulseAlpha) lr->color.a = Clamp01(alphaBase + alphaPulseAmp * 0.5f * Wave(alphaPulseSpeed));
}

}  // namespace fairgrove
