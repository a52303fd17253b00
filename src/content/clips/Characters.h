#pragma once

#include "engine/animation/Animator.h"

/// The state machine of each role, for the Animator of a Figure.
namespace fairgrove {

/// Bool "Hit", floats "HorizontalSpeed" and "VerticalSpeed"; raises "PerformHit", "LeftFootDown" and
/// "RightFootDown"; layer 1 has "UpperBody.Empty" and "UpperBody.PlayerWave".
void AnimateAsPlayer(Animator& animator);
/// Float "Speed", bool "IsHitting"; raises "PerformHit".
void AnimateAsGatherer(Animator& animator);
/// Triggers "Idle", "Wave" and "Walk", with states of the same names; starts idle. Also suits the guide.
void AnimateAsOperator(Animator& animator);
/// Triggers "IsWaiting", "Walk" and "Sit"; layer 1 has a pose for everything a visitor holds or plays.
void AnimateAsVisitor(Animator& animator);

}  // namespace fairgrove
