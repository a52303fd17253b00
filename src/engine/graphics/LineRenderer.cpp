/*
 * Lists a LineRenderer in Drawables while it is enabled, and no longer.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/Drawables.h"

namespace fairgrove {

void LineRenderer::OnEnable() { Drawables::Get().lines.Add(this); }

void LineRenderer::OnDisable() { Drawables::Get().lines.Remove(this); }

}  // namespace fairgrove
