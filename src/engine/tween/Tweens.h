#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Starts tweens. The first argument is the target. Those for the interface are in ui/UiTweens.h.
namespace fairgrove::tween {

/// Calls `apply` with the eased progress, 0..1. `begin` runs once before the first call.
Tween Progress(const Object& target, float seconds, std::function<void(float)> apply, Action begin = {});
/// Takes a variable that lives in `target` from its value to `to`.
Tween Value(const Object& target, float& variable, float to, float seconds);

Tween Move(Node& node, Vec3 to, float seconds);
/// To a world point in `jumps` arcs of `height`.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds);
/// From where it stands through world `points` along straight lines, at an even pace.
Tween Path(Node& node, std::vector<Vec3> points, float seconds);

Tween Scale(Node& node, Vec3 to, float seconds);
inline Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
/// Springs the scale out by `punch` and back. `vibrato` is swings a second; `elasticity`, 0..1, is how far
/// it swings to the other side.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// The shorter way round.
Tween LocalRotate(Node& node, Quat to, float seconds);
/// Turns by Euler angles about the node's own axes, which may pass 360 degrees.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);

/// An empty sequence to append to.
Tween Sequence(const Object& target);
/// Runs `action` after `seconds` of unscaled time.
Tween DelayedCall(const Object& owner, float seconds, Action action);

/// Kills every tween and sequence whose target is `target`.
void Kill(const Object& target, bool complete = false);

}  // namespace fairgrove::tween
