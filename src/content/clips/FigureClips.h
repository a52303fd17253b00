#pragma once

#include "engine/animation/Clip.h"

/// Clips for the parts of a Figure. All of them loop.
namespace fairgrove::clips {

Clip Idle();
/// Two steps in `seconds`, with the limbs swinging by `swing` degrees. Emits "LeftFootDown" and
/// "RightFootDown".
Clip Walk(float seconds, float swing);
Clip Sit();
/// One blow every half second. Emits "PerformHit" as it lands.
Clip Hit();
Clip Wave();

// For the upper-body layer.

Clip WaveArm();
Clip HoldOut();
Clip HoldAloft();
Clip Lick();
Clip Snack();
Clip MashButtons();

}  // namespace fairgrove::clips
