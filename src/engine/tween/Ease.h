#pragma once

namespace fairgrove {

enum class Ease { Linear, InSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack };

/// The progress at time `t`, 0..1. The Back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace fairgrove
