#pragma once

#include <vector>

#include "engine/core/Math.h"

/// What the layout means for the ground. Rectangles are in map coordinates.
namespace fairgrove::landscape {

/// Where visitors and the player walk: routes, aprons and queue lanes.
std::vector<Rect> Walkways();
/// What attractions and machines stand on.
std::vector<Rect> Pads();
/// Where trees and rocks are gathered.
std::vector<Rect> NodeFields();
/// Where not even a flower may grow: all paving, and the lawn under the plots' zones.
std::vector<Rect> BareGround();
/// Where nothing solid may stand: all of the above, and where operators wait and riders get off.
std::vector<Rect> GroundInUse();

inline Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
inline Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }
/// Whether `point` is within `margin` of any of `rects`.
bool IsNear(const std::vector<Rect>& rects, Vec2 point, float margin);

}  // namespace fairgrove::landscape
