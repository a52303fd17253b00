#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace fairgrove {

/// No higher than this, a shape hides nobody who stands behind it.
inline constexpr float kFloorTop = 0.6f;
/// Above everybody's head and any path's headroom: what is solid only up here stops nobody.
inline constexpr float kOverhead = 1.9f;

/// Fades what is under `body` while the player is on the ground that it hides, which reaches `depth` metres
/// north of the `size` that it stands on, centred on it. What fades is the renderers that `body` has by then,
/// and riders, so it comes once the body is built. Renderers on nodes named "Floor" hide nobody, and stay
/// solid.
void AddFadeBehind(Node& body, Vec2 size, float depth);

/// Lets the camera see through `renderer` whenever it hides the player: puts it on the layer that fades, with
/// a solid box round what of its mesh is higher than kOverhead, so that the camera finds a crown or a lamp's
/// balloons as well as what stands in anybody's way.
void FadeOverhead(MeshRenderer& renderer);

/// Shows `model` as a new child of `parent`, with what lies no higher than kFloorTop on that child's own
/// child "Floor", so that the rest can fade alone.
MeshRenderer& AddModelOverFloor(Node& parent, std::string name, const Model& model, Vec3 localPosition);

}  // namespace fairgrove
