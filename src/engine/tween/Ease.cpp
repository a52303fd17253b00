#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace fairgrove {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten percent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::InOutSine: return InSine(2 * t) / 2;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * InQuad(t) : 1 - 2 * InQuad(1 - t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
    }
    return t;
}

}  // namespace fairgrove
