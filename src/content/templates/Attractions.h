#pragma once

#include "content/scenes/ParkLayout.h"
#include "engine/scene/Node.h"

namespace fairgrove {

/// The built ride or stall of a plot: its body, with the line, the zones and the operator round it.
Template AttractionTemplate(const layout::Plot& plot);

}  // namespace fairgrove
