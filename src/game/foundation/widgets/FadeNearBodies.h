#pragma once

#include <span>

#include "engine/core/Math.h"

namespace fairgrove {

class CanvasGroup;

/// Fades `group` for a rectangle of a world panel that is `seen` on the screen, at `pixelsPerUnit` pixels
/// to the panel's unit: out at once while it covers one of the `bodies` or is `stuck`, unable to slide
/// clear of the screen's edges and what stands beside them; out smoothly as a body comes near; and in
/// again, smoothly, once it is clear.
void FadeNearBodies(CanvasGroup& group, const Rect& seen, std::span<const Rect> bodies, float pixelsPerUnit,
                    bool stuck);

}  // namespace fairgrove
